// Keyframes for objects below an Animator, read from a ".clip" file:
//
//     <Clip loop="false">
//       <Track path="Bg" property="alpha">
//         <Key time="0" value="0"/>
//         <Key time="0.2" value="1" ease="outQuad"/>      the ease leads up to its key; the default is linear
//       </Track>
//       <Event time="0.2" name="Shown"/>
//     </Clip>
//
// The properties are pos, size, pivot, z, scale, rotation, color, alpha, fillAmount and active. A clip is as long as
// its last key or event.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/scene/SceneObject.h"

namespace reelpath {

struct AnimationClip {
    struct Key {
        float time;
        Vec4 value;
        Ease ease;
    };

    struct Track {
        Vec4 ValueAt(float time) const;

        std::string path;
        void (*apply)(SceneObject&, Vec4);
        std::vector<Key> keys;
    };

    struct Event {
        float time;
        std::string name;
    };

    // Throws an Error.
    static AnimationClip Parse(std::string_view xml);

    std::vector<Track> tracks;
    std::vector<Event> events;
    float length = 0;
    bool loops = false;
};

}  // namespace reelpath
