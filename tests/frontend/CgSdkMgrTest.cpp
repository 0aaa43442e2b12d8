// The cloud-gaming glue over the running game: what it logs of the service's events, what it sends, and how it lets go.
#include <nlohmann/json.hpp>

#include "engine/system/DeviceInfo.h"
#include "engine/system/Window.h"
#include "frontend/cloud/CgSdkMgr.h"
#include "support/GameTest.h"

namespace reelpath {
namespace {

using namespace testing;

class CgSdkMgrTest : public GameTest {
protected:
    // Asking for the instance also creates the service, so a test that needs it absent must not
    // call this.
    static CloudGamingSdk& Sdk() { return *CloudGamingSdk::Instance(); }
};

TEST_F(CgSdkMgrTest, InitListensToTheServiceWhoseEventsAreLoggedFieldByField) {
    std::vector<MobileDeviceInfo> devices;
    std::vector<CloudDeviceInfo> seats;
    // Both listeners are in place before Init, so they would also catch an answer that came too
    // early or twice.
    const Subscription device = Sdk().onMobileDeviceInfo.Subscribe([&](const auto& info) { devices.push_back(info); });
    const Subscription seat = Sdk().onCloudDeviceInfo.Subscribe([&](const auto& data) { seats.push_back(data); });

    CgSdkMgr::Instance()->Init();
    EXPECT_TRUE(Sdk().IsInitialized());
    // The service answers on a later frame, and once.
    EXPECT_THAT(devices, IsEmpty());
    game->Step(3);
    ASSERT_EQ(devices.size(), 1u);
    ASSERT_EQ(seats.size(), 1u);

    const MobileDeviceInfo& info = devices.front();
    const auto json = nlohmann::json::parse(info.ToJson());
    EXPECT_EQ(json.at("screenWidth"), Window::Get().Size().x);
    EXPECT_EQ(json.at("screenHeight"), Window::Get().Size().y);
    EXPECT_THAT(json.at("network").get<std::string>(), AnyOf("Wi-Fi", "Ethernet", "Offline"));
    EXPECT_EQ(log.Take(fmt::format("device info: {}", info.ToJson())), 1);
    EXPECT_EQ(info.Fields().size(), json.size());
    for (const MobileDeviceInfo::Field& field : info.Fields()) {
        SCOPED_TRACE(field.name);
        // A field declared as int must be a JSON number, and one of another type must not be.
        EXPECT_EQ(json.at(std::string(field.name)).is_number(), field.TypeName() == "int");
        EXPECT_EQ(log.Take(fmt::format("Field Name: {}, Field Type: {}, Field Value: {}", field.name, field.TypeName(),
                                       field.ValueText())),
                  1);
    }
    // Taking a line removes it from the log. The loop took one for each field, so none left means
    // that no field was logged twice.
    EXPECT_EQ(log.Take("Field Name: "), 0);

    const CloudDeviceInfo& data = seats.front();
    EXPECT_EQ(data.deviceId, DeviceInfo::Read().deviceId);
    EXPECT_FALSE(data.identity.empty());
    EXPECT_EQ(log.Take(fmt::format("receive cloud info: {}, {}", data.deviceId, data.identity)), 1);
}

TEST_F(CgSdkMgrTest, SendMsgSendsTheTestRecordOnceTheServiceIsInitialised) {
    std::vector<std::string> sent;
    const Subscription client = Sdk().onGameEvent.Subscribe([&](const std::string& text) { sent.push_back(text); });

    // Before Init the message is dropped, not queued: after Init and a second call only one has
    // been sent.
    CgSdkMgr::Instance()->SendMsg();
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_EQ(log.Take("not initialised"), 1);

    CgSdkMgr::Instance()->Init();
    CgSdkMgr::Instance()->SendMsg();
    ASSERT_EQ(sent.size(), 1u);
    // Compares parsed JSON, so the order of the keys and the spacing do not matter.
    EXPECT_EQ(nlohmann::json::parse(sent.front()),
              nlohmann::json::parse(R"({"event":"hello","name":"hi","level":100})"));
}

TEST_F(CgSdkMgrTest, DestroyingTheGlueStopsItsListeningAndShutsTheServiceDown) {
    CgSdkMgr* glue = CgSdkMgr::Instance();
    glue->Init();
    // Shows that Init did subscribe; otherwise the empty lists checked after the destruction would
    // prove nothing.
    ASSERT_FALSE(Sdk().onMobileDeviceInfo.IsEmpty());
    // Destroyed before a frame has run, while the answers to Init are still pending. The steps
    // after it give them time to arrive if they were not called off.
    glue->Object().Destroy();
    game->Step(3);

    EXPECT_FALSE(Sdk().IsInitialized());
    EXPECT_TRUE(Sdk().onMobileDeviceInfo.IsEmpty());
    EXPECT_TRUE(Sdk().onCloudDeviceInfo.IsEmpty());
    // The events that the Init had asked for are not delivered.
    EXPECT_EQ(log.Take("device info: "), 0);
    EXPECT_EQ(log.Take("receive cloud info: "), 0);
    EXPECT_FALSE(Sdk().SendGameEvent("{}"));
    // Clears the line logged for the send just refused; its count is not checked.
    log.Take("not initialised");
}

// Made on first use, and so not before: the service is left alone.
TEST_F(CgSdkMgrTest, NothingStartsTheGlue) {
    SignIn();
    game->Advance(1s);
    // Searches the scene tree, because asking either class for its instance would create the very
    // object that must be missing.
    EXPECT_THAT(Scene::Get().Root().GetAllInTree<CgSdkMgr>(), IsEmpty());
    EXPECT_THAT(Scene::Get().Root().GetAllInTree<CloudGamingSdk>(), IsEmpty());
}

}  // namespace
}  // namespace reelpath
