// The bubbles of a conversation, on the player's side and the other's. Bubbles are copied from the layout's two
// templates and kept in a pool for each side, so that the next conversation reuses them.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/content/Rows.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollView.h"

namespace reelpath {

class ChatBubbles {
public:
    using Action = std::function<void(const std::string&)>;

    // The actions get a picture's or a video's name when its bubble is clicked.
    ChatBubbles(SceneObject& leftTemplate, SceneObject& rightTemplate, float maxTextWidth, Action onPicture,
                Action onVideo);
    ChatBubbles(const ChatBubbles&) = delete;

    // The view of the panel in use. Destroys what another panel's view held and empties the pools.
    void SetView(ScrollView& view);
    // Hides every bubble; the next conversation fills the pools from the start.
    void Reset();

    // Adds a bubble of the row's kind last, with `text` in it for a text row.
    SceneObject& AddTextBubble(const DRMessage& row, const std::string& text, bool isMine);
    SceneObject& AddPicBubble(const DRMessage& row, bool isMine);
    SceneObject& AddVideoBubble(const DRMessage& row, bool isMine);
    // By the row's kind; a text row shows its word.
    SceneObject& AddBubble(const DRMessage& row);

    void ScrollToBottom();
    int Count() const { return chatIdx; }

private:
    SceneObject& NextBubble(const DRMessage& row, bool isMine);
    static void ShowOnly(SceneObject& bubble, std::string_view part);

    Ref<SceneObject> leftTemplate_, rightTemplate_;
    float maxTextWidth_;
    Action onPicture_, onVideo_;
    Ref<ScrollView> view_;
    Ref<SceneObject> content_;
    // By the side's running count, from 1.
    std::map<int, Ref<SceneObject>> chatLeftItems, chatRightItems;
    int chatIdx = 0, chatLeftIdx = 0, chatRightIdx = 0;
};

}  // namespace reelpath
