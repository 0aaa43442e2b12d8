/*
 * Checks the caret, selection and length limit of TextEditor, all counted in characters; edits
 * return whether they changed the text.
 */
#include <gtest/gtest.h>

#include "engine/text/TextEditor.h"

namespace reelpath {
namespace {

TEST(TextEditor, EditsWholeCharactersAtTheCaret) {
    TextEditor editor;
    EXPECT_TRUE(editor.SetText("a語😀"));
    EXPECT_FALSE(editor.SetText("a語😀"));
    EXPECT_FALSE(editor.Delete());
    EXPECT_TRUE(editor.Backspace());
    editor.Step(-1, false);
    // Line breaks and the tab are dropped, and the rest goes in.
    EXPECT_TRUE(editor.Insert("한\r\n\t글\u2028"));
    EXPECT_EQ(editor.Text(), U"a한글語");
    EXPECT_TRUE(editor.Delete());
    editor.MoveTo(0, false);
    EXPECT_FALSE(editor.Backspace());
    EXPECT_EQ(editor.Text(), U"a한글");
    EXPECT_EQ(editor.Caret(), 0u);
}

TEST(TextEditor, SelectionsGrowCollapseAndAreReplaced) {
    TextEditor editor;
    editor.SetText("一二三四五");
    editor.MoveTo(4, false);
    editor.MoveTo(2, true);
    // The selection keeps its fixed end at 4 while the caret goes to 1, which covers characters 1
    // to 3.
    editor.Step(-1, true);
    EXPECT_EQ(editor.Selection(), "二三四");
    // Without extending, a step collapses the selection to its end on that side, 4, instead of
    // moving on from the caret.
    editor.Step(1, false);
    EXPECT_EQ(editor.Caret(), 4u);
    EXPECT_EQ(editor.Selection(), "");

    editor.MoveTo(99, true);
    // Nothing is left to insert, so the selected text must survive.
    EXPECT_FALSE(editor.Insert("\n"));
    EXPECT_EQ(editor.Selection(), "五");
    EXPECT_TRUE(editor.Insert("56"));
    EXPECT_EQ(editor.Text(), U"一二三四56");
    editor.SelectAll();
    EXPECT_TRUE(editor.Backspace());
    EXPECT_EQ(editor.Text(), U"");
}

TEST(TextEditor, KeepsToTheLimit) {
    TextEditor editor;
    editor.SetText(std::string(300, 'a'));
    EXPECT_EQ(editor.Text().size(), 256u);
    editor.SetLimit(4);
    EXPECT_EQ(editor.Caret(), 4u);
    EXPECT_FALSE(editor.Insert("b"));
    editor.MoveTo(1, false);
    editor.MoveTo(3, true);
    // Replacing two of the four characters leaves room for two, so 三 is dropped.
    EXPECT_TRUE(editor.Insert("一二三"));
    EXPECT_EQ(editor.Text(), U"a一二a");
    EXPECT_EQ(editor.Caret(), 3u);
}

}  // namespace
}  // namespace reelpath
