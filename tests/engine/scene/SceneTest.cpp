/*
 * Checks the life of scene objects and components: the order of callbacks, destroying, copying,
 * unloading and reordering, and signals whose listeners change during a call. Handlers named in
 * the markup record their calls in the form, so the calls of a copy can be told from those of the
 * original.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"

namespace reelpath {
namespace {

using SceneTest = EngineTest;

class Diary : public Component {
public:
    // Keeps a reference, so the string has to outlive the component, which still writes when it is
    // destroyed.
    explicit Diary(std::string& entries) : entries_(entries) {}

private:
    void Awake() override { entries_ += "awake "; }
    void OnEnable() override { entries_ += "enable "; }
    void Start() override { entries_ += "start "; }
    void Update() override { entries_ += "update "; }
    void OnDisable() override { entries_ += "disable "; }
    void OnDestroy() override { entries_ += "destroy "; }

    std::string& entries_;
};

TEST_F(SceneTest, ComponentsLiveByTheirObjectAndItsAncestors) {
    std::string entries;
    SceneObject& parent = stage.AddChild("Parent");
    parent.Hide();
    Diary& diary = parent.AddChild("Child").Add<Diary>(entries);
    game.Step();
    EXPECT_EQ(entries, "");

    parent.Show();
    game.Step(2);
    EXPECT_EQ(std::exchange(entries, ""), "awake enable start update update ");

    // Switching off and on, then hiding and showing, give the first four words, with no update
    // while off. Destroy gives disable before destroy, and awake and start do not come again.
    diary.SetEnabled(false);
    game.Step();
    diary.SetEnabled(true);
    parent.Hide();
    parent.Show();
    game.Step();
    parent.Destroy();
    game.Step();
    EXPECT_EQ(entries, "disable enable disable enable update disable destroy ");
}

TEST_F(SceneTest, DestroyingEmptiesReferencesAndLeavesTheTreeAtOnce) {
    SceneObject& form = Show(R"(<Object name="A" active="false"><Label name="B"/></Object>)");
    const Ref<Label> label = form.Find<Label>("A/B");
    form.Find("A").Destroy();
    EXPECT_FALSE(label);
    EXPECT_EQ(form.ChildCount(), 0u);
    // An emptied reference throws when used instead of reaching a dead object.
    EXPECT_THROW(label->SetText("gone"), Error);
}

TEST_F(SceneTest, AHandlerMayDestroyItsOwnObject) {
    SceneObject& form = Show(R"(<Button name="B" size="99 99" onClick="DestroySource; Name" onExit="Name"/>)");
    // The markup destroys the button and this listener the whole form, both within the same click.
    form.Find<Button>("B").onClick.Add([&] { form.Destroy(); });
    game.Click("TestForm:B");
    game.Step();
    EXPECT_THAT(game.Forms(), IsEmpty());
}

TEST_F(SceneTest, ACopyKeepsTheStateAndPointsIntoItself) {
    SceneObject& form = Show(R"(<Label name="L"/>
                                <Toggle name="T" size="99 99" checkmark="../L" onChange="Flag"/>)",
                             R"(favorite="L")");
    int heardInCode = 0;
    form.Find<Toggle>("T").onValueChanged.Add([&](bool) { ++heardInCode; });
    form.Find<Label>("L").SetText("changed");

    // The copy's toggle and favorite must point to its own L, so switching it on leaves the form's
    // L hidden. Listeners added in code are not copied, so heardInCode stays 0.
    SceneObject& copy = form.CopyUnder(canvas);
    copy.Find<Toggle>("T").SetOn(true);
    EXPECT_EQ(copy.Find<Label>("L").Text(), "changed");
    EXPECT_EQ(copy.Require<TestForm>().favorite.Get(), &copy.Find("L"));
    EXPECT_TRUE(copy.Find("L").IsActive());
    EXPECT_FALSE(form.Find("L").IsActive());
    EXPECT_THAT(copy.Require<TestForm>().TakeCalls(), ElementsAre("on"));
    EXPECT_THAT(form.Require<TestForm>().TakeCalls(), IsEmpty());
    EXPECT_EQ(heardInCode, 0);
}

TEST_F(SceneTest, ACopiedItemStillCallsItsFormWithItself) {
    SceneObject& form = Show(R"(<Button name="Item" size="99 99" onClick="Name" active="false"/>)");
    SceneObject& item = form.Find("Item").CopyUnder(form);
    item.SetName("42");
    item.Show();
    game.Click("TestForm:42");
    EXPECT_THAT(Calls(), ElementsAre("42"));
}

TEST_F(SceneTest, OnlyKeptObjectsOutliveUnloading) {
    const Ref<SceneObject> kept = stage.AddChild("Kept");
    const Ref<SceneObject> other = stage.AddChild("Other");
    Scene::Get().KeepAcrossLoads(*kept);
    Scene::Get().Unload();
    EXPECT_TRUE(kept && kept->IsShown());
    EXPECT_FALSE(other);
}

TEST_F(SceneTest, SiblingsCanBeReordered) {
    SceneObject& form = Show(R"(<Object name="A"/><Object name="B"/><Object name="C"/>)");
    form.Find("C").SetSiblingIndex(0);
    // An index beyond the end means the last place: C, A, B becomes C, B, A.
    form.Find("A").SetSiblingIndex(99);
    EXPECT_EQ(form.Child(0).Name() + form.Child(1).Name() + form.Child(2).Name(), "CBA");
    EXPECT_THROW(form.SetParent(form.Find("A")), Error);
}

TEST(SignalTest, ListenersMayComeAndGoDuringACall) {
    auto signal = std::make_unique<Signal<>>();
    std::string heard;
    // Declared ahead of the first listener, which captures it by reference and ends it before its
    // turn comes.
    Subscription second;
    signal->Add([&] {
        heard += "first ";
        second.Reset();
        signal->Add([&] { heard += "late "; });
    });
    second = signal->Subscribe([&] { heard += "second "; });
    // Destroys the signal in the middle of its own Emit, which must then stop without touching it.
    // The late listener was added during the call and is not heard either.
    const Subscription third = signal->Subscribe([&] { signal.reset(); });
    signal->Add([&] { heard += "after the end "; });
    signal->Emit();
    EXPECT_EQ(heard, "first ");
}

}  // namespace
}  // namespace reelpath
