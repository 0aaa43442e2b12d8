// A growing set of story ids that also lists them by chapter, in the order they came.
#pragma once

#include <map>
#include <unordered_set>
#include <vector>

namespace reelpath {

class StoriesByChapter {
public:
    using Lists = std::map<int, std::vector<int>>;

    void Add(int chapterId, int storyId) {
        if (ids_.insert(storyId).second) lists_[chapterId].push_back(storyId);
    }

    bool Contains(int storyId) const { return ids_.contains(storyId); }
    bool IsEmpty() const { return ids_.empty(); }
    const Lists& GetLists() const { return lists_; }

private:
    Lists lists_;
    std::unordered_set<int> ids_;
};

}  // namespace reelpath
