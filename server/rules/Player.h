// One player during one call: their save, and what follows from it and the tables.
#pragma once

#include "rules/Content.h"
#include "rules/Save.h"

namespace reelpath {

class Player {
public:
    // The first chapter is unlocked from the start.
    Player(const Content& content, Save save);

    void UnlockChapter(int chapterId);
    // In percent of the chapter's stories.
    int CompletedRate(int chapterId) const;
    // Passed or failed.
    bool HasFinished(int storyId) const;

    int Favor(int characterId) const;
    int FavorGainedIn(int chapterId, int characterId) const;
    int Level(int characterId) const;
    int BestLevel(int characterId) const;
    Chats ChatHistory() const;

    bool IsOptionOpen(const DRDrama& drama, int option) const;

    // Records the favor levels and the achievements that the save now earns.
    void TakeStock();

    const Content& content;
    const int now;
    Save save;

private:
    bool IsMet(std::string_view target) const;
};

}  // namespace reelpath
