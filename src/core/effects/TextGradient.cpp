#include "core/effects/TextGradient.h"

#include <cmath>
#include <string_view>

#include "engine/system/Log.h"
#include "engine/ui/Label.h"

namespace reelpath {
namespace {

// By direction: whether each of a glyph's vertices takes the top or the bottom colour.
constexpr std::string_view kCorners[] = {"TTBBBT", "TBBBTT", "TBTTBT", "BTBBTB"};

Color RoundedToBytes(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::nearbyint(Clamp01(channel) * 255)); };
    return Color::FromBytes(byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

}  // namespace

void TextGradient::ModifyMesh(std::vector<MeshVertex>& vertices) {
    static_assert(DefautlVertexNumPerFont == Label::kVerticesPerGlyph);
    Log::Info("{}", vertices.size());
    if (const auto direction = static_cast<size_t>(gradientDirection); direction < std::size(kCorners)) {
        for (size_t i = 0; i < vertices.size(); ++i) {
            vertices[i].color = kCorners[direction][i % DefautlVertexNumPerFont] == 'T' ? topColor : bottomColor;
        }
    }
    if (useEffect) AddShadow(vertices);
}

void TextGradient::AddShadow(std::vector<MeshVertex>& vertices) const {
    std::vector<MeshVertex> shadow = vertices;
    const Color color = RoundedToBytes(effectColor);
    for (MeshVertex& vertex : shadow) {
        vertex.position += effectDistance;
        vertex.color = color;
    }
    vertices.insert(vertices.begin(), shadow.begin(), shadow.end());
}

void TextGradient::OnDisable() {
    if (!IsEnabled()) RebuildLabel();
}

void TextGradient::RebuildLabel() {
    if (auto* label = Object().Get<Label>()) label->RebuildMesh();
}

}  // namespace reelpath
