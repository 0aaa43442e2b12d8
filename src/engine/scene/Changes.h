// Counts the changes to what is on screen, so that a frame without any is neither laid out nor drawn.
#pragma once

#include <cstdint>

namespace reelpath {

class Changes {
public:
    using Stamp = std::uint64_t;

    static Stamp Picture() { return picture_; }
    static Stamp Layout() { return layout_; }

    // Each gives a stamp that no other change has.
    static Stamp MarkPicture() { return ++picture_; }
    static Stamp MarkLayout() { return layout_ = MarkPicture(); }

    // For setters: stores the value and tells whether it is a new one.
    template <class T, class Value>
    static bool Repaint(T& field, Value&& value) {
        if (field == value) return false;
        field = static_cast<Value&&>(value);
        MarkPicture();
        return true;
    }

    // The same for a seldom changed value that sizes or places depend on: the whole scene is laid out again.
    template <class T, class Value>
    static bool Relayout(T& field, Value&& value) {
        if (!Repaint(field, static_cast<Value&&>(value))) return false;
        MarkLayout();
        return true;
    }

private:
    static inline Stamp picture_ = 1;
    static inline Stamp layout_ = 1;
};

}  // namespace reelpath
