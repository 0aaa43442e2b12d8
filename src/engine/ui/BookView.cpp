#include "engine/ui/BookView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/system/Clock.h"
#include "engine/ui/BookPaint.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PageCurl.h"

namespace reelpath {
namespace {

// Warm dark brown rather than black, so that shadows on cream paper do not look grey.
Color Shade(float alpha) {
    return {0.2f, 0.08f, 0.05f, Clamp01(alpha)};
}

Color Light(float alpha) {
    return {1, 1, 1, Clamp01(alpha)};
}

// The part of `area` between the lines through `from` and through `to` that stand across the way between them,
// graded from one colour to the other.
BookPaint::Shape Graded(const Polygon& area, Vec2 from, Vec2 to, Color atFrom, Color atTo) {
    const Vec2 across = to - from;
    const Polygon between = Trim(Trim(area, {across, -glm::dot(across, from)}), {-across, glm::dot(across, to)});
    return {between, from, to, atFrom, atTo};
}

// The shades of a curl, in the curl's own terms; `sign` mirrors them to the left of the spine.
std::vector<BookPaint::Shape> CurlShades(const PageCurl& curl, float sign, float progress, bool shadow) {
    std::vector<BookPaint::Shape> shapes;
    if (!curl.IsFolded()) return shapes;
    const float depth = std::sin(std::numbers::pi_v<float> * progress);
    const Vec2 intoFlat = curl.flat.normal;
    const Vec2 onFold = -curl.flat.normal * curl.flat.offset;
    const auto reach = [&](const Polygon& area) {
        float most = 0;
        for (Vec2 point : area) most = std::max(most, std::abs(curl.FromFold(point)));
        return most;
    };

    if (shadow) {
        // The laid-over part falls on what lies flat beneath it, most darkly at its free edges; not past the fold,
        // where the page is lifted off the page below.
        const float fall = curl.width * 0.06f * depth + 3;
        const HalfPlane bookSides[] = {
            {{1, 0}, curl.width}, {{-1, 0}, curl.width}, {{0, 1}, curl.height / 2}, {{0, -1}, curl.height / 2}};
        const Polygon& over = curl.laidOver;
        Vec2 middle(0);
        for (Vec2 point : over) middle += point / static_cast<float>(over.size());
        const auto trimmed = [&](Polygon area) {
            area = Trim(area, curl.flat);
            for (const HalfPlane& side : bookSides) area = Trim(area, side);
            return area;
        };
        // Outward, for each edge from corner i to the next; none along the fold.
        std::vector<std::optional<Vec2>> outs(over.size());
        for (size_t i = 0; i < over.size(); ++i) {
            const Vec2 a = over[i];
            const Vec2 b = over[(i + 1) % over.size()];
            const Vec2 along = b - a;
            if (std::abs(curl.FromFold(a)) < 0.5f && std::abs(curl.FromFold(b)) < 0.5f) continue;
            if (glm::dot(along, along) < 1e-4f) continue;
            Vec2 out = glm::normalize(Vec2(along.y, -along.x));
            if (glm::dot(out, (a + b) / 2.f - middle) < 0) out = -out;
            outs[i] = out;
            shapes.push_back(Graded(trimmed({a, b, b + out * fall, a + out * fall}), a, a + out * fall,
                                    Shade(0.3f * depth), Shade(0)));
        }
        // The bands of two edges leave a gap outside the corner between them: a wedge, dark at the corner and clear
        // along its far side, fills it.
        for (size_t i = 0; i < over.size(); ++i) {
            const std::optional<Vec2>& before = outs[i];
            const std::optional<Vec2>& after = outs[(i + 1) % over.size()];
            if (!before || !after) continue;
            const Vec2 corner = over[(i + 1) % over.size()];
            const Vec2 one = corner + *before * fall;
            const Vec2 other = corner + *after * fall;
            const Vec2 across = other - one;
            if (glm::dot(across, across) < 1e-2f) continue;
            const Vec2 foot = one + across * (glm::dot(corner - one, across) / glm::dot(across, across));
            shapes.push_back(Graded(trimmed({corner, one, other}), corner, foot, Shade(0.3f * depth), Shade(0)));
        }
    }

    // The turned part bends up out of the fold: darkest in the crease, lit where it faces the light, a little dim at
    // its far edge.
    const float over = reach(curl.laidOver);
    const float bend = 0.55f + 0.45f * depth;
    const auto at = [&](float share) { return onFold + intoFlat * (over * share); };
    shapes.push_back(Graded(curl.laidOver, at(0), at(0.12f), Shade(0.38f * bend), Shade(0.08f * bend)));
    shapes.push_back(Graded(curl.laidOver, at(0.12f), at(0.45f), Shade(0.08f * bend), Light(0.14f * bend)));
    shapes.push_back(Graded(curl.laidOver, at(0.45f), at(1), Light(0.14f * bend), Shade(0.10f * bend)));

    if (shadow) {
        // The lifted page shades the page below it just past the fold.
        const float cast = std::min(reach(curl.lifted), curl.width * 0.24f * depth + 6);
        shapes.push_back(Graded(curl.lifted, onFold, onFold - intoFlat * cast, Shade(0.42f * depth), Shade(0)));
    }

    std::erase_if(shapes, [](const BookPaint::Shape& shape) { return shape.corners.empty(); });
    for (BookPaint::Shape& shape : shapes) {
        for (Vec2& point : shape.corners) point.x *= sign;
        shape.from.x *= sign;
        shape.to.x *= sign;
    }
    return shapes;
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
    const Vec2 press = LocalPoint(Rect(), event.pressPosition) - Rect().LocalBox().Center();
    const int direction = press.x >= 0 ? 1 : -1;
    if (direction > 0 ? spread_ >= SpreadCount() : spread_ <= 1) return;
    turn_ = TurnState{
        .direction = direction, .held = true, .dragged = true, .top = press.y > 0, .pressY = press.y, .onEnd = {}};
    OnDrag(event);
}

float BookView::ReachOf(const PointerEvent& event) const {
    const float fromSpine = LocalPoint(Rect(), event.position).x - Rect().LocalBox().Center().x;
    return fromSpine * static_cast<float>(turn_->direction);
}

void BookView::OnDrag(const PointerEvent& event) {
    if (!turn_ || !turn_->held) return;
    // The page's outer edge follows the pointer across, so the progress is how far the pointer has come over.
    const float half = Rect().Width() / 2;
    const float edge = std::clamp(ReachOf(event), -half, half);
    turn_->progress = (half - edge) / (2 * half);
    turn_->shiftY = LocalPoint(Rect(), event.position).y - Rect().LocalBox().Center().y - turn_->pressY;
    Arrange();
}

void BookView::OnEndDrag(const PointerEvent&) {
    if (!turn_ || !turn_->held) return;
    turn_->held = false;
    turn_->target = turn_->progress > 0.5f ? 1.f : 0.f;
    turn_->releasedAt = turn_->progress;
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

Vec2 BookView::CornerOfTurn() const {
    const Vec2 size = Rect().LocalBox().Size();
    Vec2 corner = CornerPath(size.x / 2, size.y, turn_->top, TurnProgress());
    // The pointer's rise fades as the page settles, so that it lands square.
    const float way = turn_->target - turn_->releasedAt;
    const float left = turn_->held || way == 0 ? 1 : Clamp01((turn_->target - turn_->progress) / way);
    corner.y += turn_->shiftY * left;
    return corner;
}

void BookView::PlacePage(SceneObject& page, int side, Vec2 shift, float angle, std::optional<HalfPlane> cut) {
    RectTransform& rect = page.Rect();
    rect.SetAnchors(side < 0 ? Vec2(0, 0) : Vec2(0.5f, 0), side < 0 ? Vec2(0.5f, 1) : Vec2(1, 1));
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition(shift);
    rect.SetRotation({0, 0, angle});
    auto& mask = page.GetOrAdd<Mask>();
    mask.SetArea(std::nullopt);
    mask.SetCuts(cut ? std::vector{*cut} : std::vector<HalfPlane>{});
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
                PlacePage(*page, index == left ? -1 : 1);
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

    // The curl is worked out for a page on the right; `x` takes its points to the book's, about the spine, which
    // mirrors them for a page turning back from the left.
    const int s = turn_->direction;
    const float sign = static_cast<float>(s);
    const float half = Rect().Width() / 2;
    const PageCurl curl = CurlPage(half, Rect().Height(), turn_->top, CornerOfTurn());
    const auto x = [sign](Vec2 point) { return Vec2(sign * point.x, point.y); };
    const auto xs = [&](Polygon polygon) {
        for (Vec2& point : polygon) point = x(point);
        return polygon;
    };

    SceneObject* still = PageAt(s > 0 ? left : right);
    SceneObject* turning = PageAt(s > 0 ? right : left);
    SceneObject* back = PageAt(s > 0 ? right + 1 : left - 1);
    SceneObject* below = PageAt(s > 0 ? right + 2 : left - 2);
    // A page's own space has its origin at its centre; on the turning side that is the curl's (half / 2, 0).
    const Vec2 centre(half / 2, 0);
    if (still) PlacePage(*still, -s);
    if (turning) PlacePage(*turning, s, {}, 0, curl.flat.Pulled(centre, {sign, 0}, {0, 1}));
    if (below) PlacePage(*below, s, {}, 0, curl.flat.Opposite().Pulled(centre, {sign, 0}, {0, 1}));
    if (back) {
        // The back page is printed on the reverse of the turning one: its point p lies behind the turning page's
        // mirror image of p across the spine, and shows where the fold has laid that point over.
        const auto behind = [&](Vec2 local) { return Vec2(half / 2 - sign * local.x, local.y); };
        const auto laid = [&](Vec2 local) { return x(curl.flat.Reflect(behind(local))); };
        const Vec2 place = laid({0, 0});
        const Vec2 axis = laid({1, 0}) - place;
        const float angle = glm::degrees(std::atan2(axis.y, axis.x));
        PlacePage(*back, -s, place - Vec2(-sign * half / 2, 0), angle,
                  curl.flat.Opposite().Pulled(behind({0, 0}), {-sign, 0}, {0, 1}));
    }

    const Color paper = paperColor_;
    const auto plain = [&](const Polygon& area) {
        return transparentPages_ || area.empty() ? std::vector<BookPaint::Shape>{}
                                                 : std::vector{BookPaint::Shape{xs(area), {}, {}, paper, paper}};
    };
    frontPaper_->SetShapes(plain(curl.lying));
    backPaper_->SetShapes(plain(curl.laidOver));
    shades_->SetShapes(CurlShades(curl, sign, TurnProgress(), shadow_));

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
