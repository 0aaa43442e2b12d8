// The rows that name assets and texts.
#pragma once

#include "core/content/DataRow.h"

namespace reelpath {

// A form; the id is its UIFormId.
struct DRUIForm : DataRow<DRUIForm> {
    // Static, so the name can be read from the type without a row.
    static constexpr std::string_view kClassName = "DRUIForm";

    std::string AssetName;
    std::string UIGroupName;
    bool AllowMultiInstance = false;
    bool PauseCoveredUIForm = false;

    // Hands the visitor each column's name with a reference to its field, so that it can read or
    // fill the field. A field that is not listed here reaches no visitor.
    void Columns(auto&& column) {
        column("AssetName", AssetName);
        column("UIGroupName", UIGroupName);
        column("AllowMultiInstance", AllowMultiInstance);
        column("PauseCoveredUIForm", PauseCoveredUIForm);
    }
};

// A piece of music.
struct DRMusic : DataRow<DRMusic> {
    static constexpr std::string_view kClassName = "DRMusic";

    std::string Des;
    std::string AssetName;

    void Columns(auto&& column) {
        column("Des", Des);
        column("AssetName", AssetName);
    }
};

// A sound effect.
struct DRSound : DataRow<DRSound> {
    static constexpr std::string_view kClassName = "DRSound";

    std::string Des;
    std::string AssetName;
    // The numbers and the flag start at zero and false, and keep that when a visitor leaves them
    // alone.
    int Priority = 0;
    bool Loop = false;
    double Volume = 0;
    double SpatialBlend = 0;
    double MaxDistance = 0;

    void Columns(auto&& column) {
        column("Des", Des);
        column("AssetName", AssetName);
        column("Priority", Priority);
        column("Loop", Loop);
        column("Volume", Volume);
        column("SpatialBlend", SpatialBlend);
        column("MaxDistance", MaxDistance);
    }
};

// A sound of the interface.
struct DRUISound : DataRow<DRUISound> {
    static constexpr std::string_view kClassName = "DRUISound";

    // Spelled Desc here, but Des in DRMusic and DRSound; the column's name differs in the same
    // way.
    std::string Desc;
    std::string AssetName;
    int Priority = 0;
    double Volume = 0;

    // Has no columns for looping, spatial blend or distance, unlike DRSound.
    void Columns(auto&& column) {
        column("Desc", Desc);
        column("AssetName", AssetName);
        column("Priority", Priority);
        column("Volume", Volume);
    }
};

// A video that can be downloaded.
struct DRVideo : DataRow<DRVideo> {
    static constexpr std::string_view kClassName = "DRVideo";

    std::string Name;
    // A plain number here; nothing in the row checks that such a chapter exists.
    int Chapter = 0;
    std::string Url;

    void Columns(auto&& column) {
        column("Name", Name);
        column("Chapter", Chapter);
        column("Url", Url);
    }
};

// A text in one language. It may hold placeholders such as {0}.
struct DRWord : DataRow<DRWord> {
    // There is no class name at this level: each language's type adds its own.
    std::string text;
    std::string sprite;

    // Inherited by the language types, so a column added here appears in all five of them.
    void Columns(auto&& column) {
        column("text", text);
        column("sprite", sprite);
    }
};

struct DRWord_cn : DRWord {
    static constexpr std::string_view kClassName = "DRWord_cn";
};

struct DRWord_tc : DRWord {
    static constexpr std::string_view kClassName = "DRWord_tc";
};

struct DRWord_en : DRWord {
    static constexpr std::string_view kClassName = "DRWord_en";
};

struct DRWord_jpn : DRWord {
    static constexpr std::string_view kClassName = "DRWord_jpn";
};

// Like the other languages, it is a type of its own with the same fields, while the DataRow base
// beneath it is the one made for DRWord.
struct DRWord_krn : DRWord {
    static constexpr std::string_view kClassName = "DRWord_krn";
};

}  // namespace reelpath
