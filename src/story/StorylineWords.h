// The story map's words that its code asks for. The texts are in assets/Words/Storyline.toml.
#pragma once

namespace reelpath::StorylineWord {

// No shown story changes the chosen character's favor.
constexpr int NoFavorStory = 121;
// A badge of a character not met yet.
constexpr int CharacterLocked = 1700;

}  // namespace reelpath::StorylineWord
