// What fills a placeholder of a word on a label: a fixed text or number, or a text that is worked out again in each
// language, such as a number's word.
#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include <fmt/core.h>

namespace reelpath {

class WordArgument {
public:
    WordArgument(std::string text) : text_([text = std::move(text)] { return text; }) {}
    WordArgument(const char* text) : WordArgument(std::string(text)) {}
    template <class Number>
    requires std::is_arithmetic_v<Number> WordArgument(Number number) : WordArgument(fmt::format("{}", number)) {}

    // Asked anew each time that the label is filled, so it must hold no reference to a widget.
    static WordArgument InLanguage(std::function<std::string()> text) {
        WordArgument argument("");
        argument.text_ = std::move(text);
        return argument;
    }

    std::string Text() const { return text_(); }

private:
    std::function<std::string()> text_;
};

}  // namespace reelpath
