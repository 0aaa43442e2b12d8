// The chat screen over a small set of chats of its own, opened as the play screen opens it.
#pragma once

#include "core/DataTableExtension.h"
#include "core/GameEvents.h"
#include "framework/event/EventComponent.h"
#include "net/Lookup.h"
#include "support/GameTest.h"

namespace reelpath {

class ChatTest : public UnstartedGameTest {
protected:
    using Ids = std::vector<int>;

    void SetUp() override {
        WriteChats();
        Start();
        Model().SignIn("secret-token", "7");
        ends_ = GameManager::Event().Subscribe<ChatEventArgs>([this](const ChatEventArgs& args) {
            ended.emplace(args.CurChatIds ? *args.CurChatIds : ChatEventArgs::MessageIds{});
            endedSpecial = args.IsSpecial;
        });
        closes_ = GameManager::Event().Subscribe<ChatCloseEventArgs>([this](const auto&) { ++closed; });
    }

    void OpenChat(int dramaId) { OpenWith(UserDataArray{UserData(FindRow<DRDrama>(dramaId))}); }
    void OpenWith(UserData data) {
        game->Open("ChatForm", std::move(data));
        game->WaitForm("ChatForm");
        game->Step();
    }
    bool IsOpen() const { return Lookup::Contains(game->Forms(), "ChatForm"); }

    // The ids of the bubbles on show, top down.
    static Ids Bubbles(std::string_view panel = "CenterChat") {
        Ids ids;
        for (const SceneObject* bubble : Content(panel).Children()) {
            if (bubble->IsActive()) ids.push_back(std::stoi(bubble->Name()));
        }
        return ids;
    }
    static SceneObject& Content(std::string_view panel) {
        return Widgets::Find(fmt::format("ChatForm:UI/{}/Chat/Scroll View/Viewport/Content", panel));
    }
    static float ViewHeight(std::string_view panel = "CenterChat") {
        return Widgets::Find(fmt::format("ChatForm:UI/{}/Chat/Scroll View", panel)).Rect().Height();
    }
    // The message ids that the reply buttons stand for.
    static Ids Replies(std::string_view panel = "CenterChat") {
        Ids ids;
        for (const SceneObject* button : Widgets::Find(fmt::format("ChatForm:UI/{}/Chat/Input", panel)).Children()) {
            if (button->IsActive()) ids.push_back(std::stoi(button->Name()));
        }
        return ids;
    }
    static std::string Reply(std::string_view panel, int number) {
        return fmt::format("ChatForm:UI/{}/Chat/Input/{}", panel, Replies(panel).at(number - 1));
    }
    bool Shows(std::string_view widget) const { return game->IsShown(widget); }

    std::optional<ChatEventArgs::MessageIds> ended;
    bool endedSpecial = false;
    int closed = 0;

private:
    void WriteChats() {
        WriteTable("Drama", R"({"Id":901,"storyId":11,"task":6,"SpecialId":[1],"position":2,"backgroundType":2}
{"Id":902,"storyId":11,"task":7,"SpecialId":[3,5],"position":1}
{"Id":903,"storyId":11,"task":8,"position":3,"backgroundType":1}
{"Id":904,"storyId":11,"task":8,"position":0}
{"Id":905,"storyId":11,"task":6,"SpecialId":[4],"position":2}
{"Id":906,"storyId":11,"task":6,"SpecialId":[8],"position":2}
{"Id":907,"storyId":11,"task":6,"SpecialId":[7],"position":9}
{"Id":909,"storyId":11,"task":7,"SpecialId":[3,5],"position":2}
{"Id":910,"storyId":11,"task":6,"SpecialId":[9],"position":2})");
        WriteTable("Character", R"({"Id":2,"sort":1}
{"Id":3,"sort":4}
{"Id":5,"sort":2})");
        WriteTable(
            "Message",
            R"({"Id":9011,"dramaId":901,"teamId":1,"owner":1,"name":10941,"icon":"Chat/mina","avatar":"Chat/mina","contentType":1,"txt":10951,"time":3,"passNextId":9012}
{"Id":9012,"dramaId":901,"teamId":1,"owner":1,"contentType":2,"picture":"Stills/lobby","time":5,"next1":9013,"next2":9014}
{"Id":9013,"dramaId":901,"teamId":1,"owner":2,"contentType":1,"txt":10954,"passNextId":9015}
{"Id":9014,"dramaId":901,"teamId":1,"owner":2,"contentType":2,"picture":"Stills/lobby","passNextId":9015}
{"Id":9015,"dramaId":901,"teamId":1,"owner":1,"contentType":1,"txt":10956,"passNextId":9016}
{"Id":9016,"dramaId":901,"teamId":1,"owner":1,"contentType":3,"mov":"clip","passNextId":9017}
{"Id":9017,"dramaId":901,"teamId":1,"owner":1,"contentType":1,"txt":10957,"time":2,"next1":9018}
{"Id":9018,"dramaId":901,"teamId":1,"owner":2,"contentType":1,"txt":10955}
{"Id":9021,"dramaId":902,"teamId":3,"owner":1,"name":20843,"icon":"Chat/juno","contentType":1,"txt":20861,"next1":9022}
{"Id":9022,"dramaId":902,"teamId":3,"owner":2,"contentType":1,"txt":20863}
{"Id":9023,"dramaId":902,"teamId":5,"owner":1,"name":20842,"icon":"Chat/theo","contentType":1,"txt":20851}
{"Id":9001,"dramaId":800,"teamId":2,"owner":1,"name":10941,"icon":"Chat/mina","avatar":"Chat/mina","contentType":1,"txt":10951}
{"Id":9002,"dramaId":800,"teamId":5,"owner":1,"contentType":1,"txt":20855}
{"Id":9031,"dramaId":903,"teamId":0,"owner":1,"contentType":3,"picture":"Chat/special","mov":"clip"}
{"Id":9041,"dramaId":904,"teamId":0,"owner":1,"contentType":2,"picture":"Chat/special"}
{"Id":9061,"dramaId":906,"teamId":8,"owner":1,"contentType":1,"txt":10951,"passNextId":9062}
{"Id":9062,"dramaId":906,"teamId":8,"owner":1,"contentType":1,"txt":10953,"passNextId":9061}
{"Id":9101,"dramaId":910,"teamId":9,"owner":1,"contentType":1,"txt":10951,"next1":9199,"next2":9102}
{"Id":9102,"dramaId":910,"teamId":9,"owner":2,"contentType":1,"txt":10954,"next1":9198}
{"Id":9071,"dramaId":907,"teamId":7,"owner":1,"name":40146,"icon":"Chat/group","contentType":1,"txt":40151}
{"Id":9081,"dramaId":800,"teamId":6,"owner":1,"contentType":1,"txt":40151})");
    }

    Subscription ends_, closes_;
};

}  // namespace reelpath
