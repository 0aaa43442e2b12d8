/*
 * Steps an index through a list of sprites and hands the chosen one to the object's Image. Play,
 * PlayReverse and Stop set the flags that Update reads; the index changes through GoTo, which also
 * shows the frame.
 */
#include "core/toolkit/UGUISpriteAnimation.h"

#include "engine/system/Clock.h"
#include "engine/system/Resources.h"
#include "engine/ui/Image.h"

namespace reelpath {

void UGUISpriteAnimation::SetSpriteFrames(std::string_view path) {
    SpriteFrames = Resources::Get().LoadSprites(path);
}

void UGUISpriteAnimation::SetSprite(int idx) {
    if (idx < 0 || idx >= FrameCount() || !SpriteFrames[idx]) return;
    auto& image = Object().Require<Image>();
    image.SetSprite(SpriteFrames[idx]);
    if (bNativeSize) image.SetNativeSize();
}

void UGUISpriteAnimation::Play(bool nativeSize) {
    IsPlaying = true;
    Foward = true;
    bNativeSize = nativeSize;
    GoTo(0);
}

void UGUISpriteAnimation::PlayReverse() {
    IsPlaying = true;
    Foward = false;
}

void UGUISpriteAnimation::Stop() {
    IsPlaying = false;
    GoTo(0);
}

void UGUISpriteAnimation::GoTo(int frame) {
    mCurFrame = frame;
    SetSprite(frame);
}

void UGUISpriteAnimation::Update() {
    if (!IsPlaying || SpriteFrames.empty() || Object().IsHeld()) return;
    mDelta += Clock::Get().DeltaTime();
    // At 5 FPS a step needs more than 0.2 s, so with frames of 0.07 s it comes on the third, at
    // 0.21 s.
    if (mDelta <= 1 / FPS) return;
    mDelta = 0;

    const int last = FrameCount() - 1;
    // The list may have been replaced by a shorter one, so a backward step is capped at its last
    // index.
    const int next = Foward ? mCurFrame + 1 : std::min(mCurFrame - 1, last);
    if (next >= 0 && next <= last) return GoTo(next);
    if (Loop) return GoTo(Foward ? 0 : last);
    // Cleared before the signal, so that a listener can call Play and have it last. A backward run
    // ends without a signal.
    IsPlaying = false;
    if (Foward) OnPlayEnd.Emit();
}

}  // namespace reelpath
