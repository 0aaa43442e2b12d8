#include "engine/ui/BookView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/system/Clock.h"
#include "engine/ui/BookPaint.h"
#include "engine/ui/Mask.h"

namespace reelpath {
namespace {

// Warm dark brown rather than black, so that shadows on cream paper do not look grey.
Color Shade(float alpha) {
    return {0.2f, 0.08f, 0.05f, Clamp01(alpha)};
}

Color Light(float alpha) {
    return {1, 1, 1, Clamp01(alpha)};
}

}  // namespace

int BookView::SpreadCount() const {
    const size_t pages = collected_ ? pages_.size() : Object().ChildCount();
    return std::max(1, static_cast<int>((pages + 1) / 2));
}

void BookView::SetCurrentSpread(int spread) {
    turn_.reset();
    CollectPages();
    spread_ = collected_ ? std::clamp(spread, 1, SpreadCount()) : std::max(spread, 1);
    if (IsRunning()) Arrange();
}

void BookView::SetShadow(bool shadow) {
    shadow_ = shadow;
}

void BookView::SetTransparentPages(bool transparent) {
    transparentPages_ = transparent;
}

float BookView::TurnProgress() const {
    if (!turn_) return 0;
    // A page turned by code starts slowly and settles gently; a dragged one stays where the pointer put it.
    const float p = turn_->progress;
    return turn_->dragged ? p : p * p * (3 - 2 * p);
}

bool BookView::Turn(int direction, std::function<void()> onEnd) {
    CollectPages();
    const bool possible = direction > 0 ? spread_ < SpreadCount() : direction < 0 && spread_ > 1;
    if (turn_ || !possible || !IsRunning()) return false;
    turn_ = TurnState{.direction = direction > 0 ? 1 : -1, .onEnd = std::move(onEnd)};
    Arrange();
    return true;
}

void BookView::OnBeginDrag(const PointerEvent& event) {
    CollectPages();
    if (turn_ || !IsInteractable() || Rect().Width() <= 0) return;
    const float fromSpine = LocalPoint(Rect(), event.pressPosition).x - Rect().LocalBox().Center().x;
    const int direction = fromSpine >= 0 ? 1 : -1;
    if (direction > 0 ? spread_ >= SpreadCount() : spread_ <= 1) return;
    turn_ = TurnState{.direction = direction, .held = true, .dragged = true, .onEnd = {}};
    OnDrag(event);
}

float BookView::ReachOf(const PointerEvent& event) const {
    const float fromSpine = LocalPoint(Rect(), event.position).x - Rect().LocalBox().Center().x;
    return fromSpine * static_cast<float>(turn_->direction);
}

void BookView::OnDrag(const PointerEvent& event) {
    if (!turn_ || !turn_->held) return;
    // The page's outer edge follows the pointer, so the fold lies halfway between the pointer and that edge's place.
    const float half = Rect().Width() / 2;
    const float edge = std::clamp(ReachOf(event), -half, half);
    turn_->progress = (half - edge) / (2 * half);
    Arrange();
}

void BookView::OnEndDrag(const PointerEvent&) {
    if (!turn_ || !turn_->held) return;
    turn_->held = false;
    turn_->target = turn_->progress > 0.5f ? 1.f : 0.f;
}

void BookView::OnDisable() {
    // A turn does not outlive its showing: the book comes back flat, and nobody is told of a turn that never ended.
    turn_.reset();
    arranged_ = false;
}

void BookView::Update() {
    CollectPages();
    if (!turn_) {
        if (!arranged_) Arrange();
        return;
    }
    if (turn_->held) return;
    const float step = Clock::Get().UnscaledDeltaTime() / kTurnSeconds;
    const float left = turn_->target - turn_->progress;
    turn_->progress = std::abs(left) <= step ? turn_->target : turn_->progress + std::copysign(step, left);
    if (turn_->progress == turn_->target) return Finish();
    Arrange();
}

void BookView::Finish() {
    TurnState turn = std::move(*turn_);
    turn_.reset();
    const bool turnedOver = turn.target == 1;
    if (turnedOver) spread_ += turn.direction;
    Arrange();
    if (!turnedOver) return;
    onFlip.Emit(spread_);
    if (turn.onEnd) turn.onEnd();
}

void BookView::CollectPages() {
    if (collected_ || !IsRunning()) return;
    collected_ = true;
    for (SceneObject* child : Object().Children()) {
        pages_.emplace_back(*child);
        child->GetOrAdd<Mask>();
    }
    frontPaper_ = MakePaint("TurningPaper");
    backPaper_ = MakePaint("BackPaper");
    shades_ = MakePaint("Shades");
    spread_ = std::clamp(spread_, 1, SpreadCount());
}

BookPaint& BookView::MakePaint(const char* name) {
    SceneObject& object = Object().AddChild(name);
    object.Rect().Stretch();
    object.Hide();
    auto& paint = object.Add<BookPaint>();
    paint.SetHitTarget(false);
    return paint;
}

SceneObject* BookView::PageAt(int index) const {
    return index >= 0 && index < std::ssize(pages_) ? pages_[index].Get() : nullptr;
}

void BookView::PlacePage(SceneObject& page, int side, float shift, float from, float to) {
    RectTransform& rect = page.Rect();
    rect.SetAnchors(side < 0 ? Vec2(0, 0) : Vec2(0.5f, 0), side < 0 ? Vec2(0.5f, 1) : Vec2(1, 1));
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({shift, 0});
    auto& mask = page.GetOrAdd<Mask>();
    if (from == to) return mask.SetArea(std::nullopt);
    // From the book's units about the spine to the page's own, whose origin is its centre.
    const float centre = static_cast<float>(side) * Rect().Width() / 4 + shift;
    const Box box = rect.LocalBox();
    mask.SetArea(Box{{std::min(from, to) - centre, box.min.y}, {std::max(from, to) - centre, box.max.y}});
}

void BookView::Arrange() {
    if (!collected_) return;
    arranged_ = true;
    const int left = 2 * spread_ - 2;
    const int right = left + 1;
    std::vector<SceneObject*> shown;
    if (!turn_) {
        for (int index : {left, right}) {
            if (SceneObject* page = PageAt(index)) {
                PlacePage(*page, index == left ? -1 : 1, 0, 0, 0);
                shown.push_back(page);
            }
        }
        for (const Ref<SceneObject>& page : pages_) {
            if (page) page->SetActive(std::ranges::find(shown, page.Get()) != shown.end());
        }
        for (const auto& paint : {frontPaper_, backPaper_, shades_}) {
            if (paint) paint->Object().Hide();
        }
        return;
    }

    // In u the turning page lies on [0, half] and its fold at f; x = s * u is the book's own, about the spine.
    const int s = turn_->direction;
    const float half = Rect().Width() / 2;
    const float p = TurnProgress();
    const float f = half * (1 - p);
    const float outer = 2 * f - half;  // where the page's outer edge has come to
    const float depth = std::sin(std::numbers::pi_v<float> * p);
    const auto x = [s](float u) { return static_cast<float>(s) * u; };

    SceneObject* still = PageAt(s > 0 ? left : right);
    SceneObject* turning = PageAt(s > 0 ? right : left);
    SceneObject* back = PageAt(s > 0 ? right + 1 : left - 1);
    SceneObject* below = PageAt(s > 0 ? right + 2 : left - 2);
    if (still) PlacePage(*still, -s, 0, x(-half), 0);
    if (below) PlacePage(*below, s, 0, x(f), x(half));
    if (turning) PlacePage(*turning, s, 0, 0, x(f));
    if (back) PlacePage(*back, -s, x(2 * f), x(outer), x(f));

    const Color paper = paperColor_;
    frontPaper_->SetBands(transparentPages_ ? std::vector<BookPaint::Band>{}
                                            : std::vector{BookPaint::Band{0, x(f), paper, paper}});
    backPaper_->SetBands(transparentPages_ ? std::vector<BookPaint::Band>{}
                                           : std::vector{BookPaint::Band{x(outer), x(f), paper, paper}});

    // The back bends up from the fold: darkest in the crease, lit where it turns toward the light, a little dim at
    // the outer edge.
    const float flap = half - f;
    const float bend = 0.55f + 0.45f * depth;
    std::vector<BookPaint::Band> bands = {
        {x(outer), x(f - flap * 0.45f), Shade(0.10f * bend), Light(0.14f * bend)},
        {x(f - flap * 0.45f), x(f - flap * 0.12f), Light(0.14f * bend), Shade(0.08f * bend)},
        {x(f - flap * 0.12f), x(f), Shade(0.08f * bend), Shade(0.38f * bend)},
    };
    if (shadow_) {
        // The lifted page shades the page below it beyond the fold, and the one it falls on beyond its edge.
        const float cast = std::min(half - f, half * 0.28f * depth + 6);
        bands.push_back({x(f), x(f + cast), Shade(0.5f * depth), Shade(0)});
        const float fall = std::min(outer + half, half * 0.1f * depth + 3);
        bands.push_back({x(outer - fall), x(outer), Shade(0), Shade(0.35f * depth)});
    }
    shades_->SetBands(std::move(bands));

    for (SceneObject* page : {still, below, turning, back}) {
        if (page) shown.push_back(page);
    }
    for (const Ref<SceneObject>& page : pages_) {
        if (page) page->SetActive(std::ranges::find(shown, page.Get()) != shown.end());
    }
    // Drawn in this order, each over the last. Moving an object in the tree is not free, so it is done only when
    // the order is wrong, once a turn.
    std::vector<SceneObject*> order;
    for (SceneObject* object :
         {still, below, &frontPaper_->Object(), turning, &backPaper_->Object(), back, &shades_->Object()}) {
        if (object) order.push_back(object);
    }
    const bool inOrder = std::ranges::is_sorted(order, {}, &SceneObject::SiblingIndex);
    for (SceneObject* object : order) {
        object->Show();
        if (!inOrder) object->SetSiblingIndex(Object().ChildCount() - 1);
    }
}

}  // namespace reelpath
