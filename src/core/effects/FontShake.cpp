#include "core/effects/FontShake.h"

#include <algorithm>
#include <random>

#include "engine/system/Log.h"

namespace reelpath {
namespace {

float RandomOffset(int amount) {
    constexpr int kStepsPerUnit = 100;
    static std::minstd_rand generator;
    if (amount <= 0) return 0;
    const int steps = amount * kStepsPerUnit;
    return static_cast<float>(std::uniform_int_distribution(-steps, steps - 1)(generator)) / kStepsPerUnit;
}

std::vector<Vec2> PositionsOf(const std::vector<MeshVertex>& vertices) {
    std::vector<Vec2> positions(vertices.size());
    std::ranges::transform(vertices, positions.begin(), &MeshVertex::position);
    return positions;
}

}  // namespace

void FontShake::SetText(Label& label) {
    text = label;
    label.RebuildMesh();
}

void FontShake::Play() {
    Stop();
    if (!text || text->Text().empty()) Log::Error("GetRawVertex Failed.");
    routine_ = StartRoutine(Shake());
}

Routine FontShake::Shake() {
    while (text) {
        Jump();
        co_await Seconds(shakeSpeed);
    }
}

void FontShake::Jump() {
    std::vector<MeshVertex> vertices = text->Vertices();
    if (vertices.empty()) return;
    // Vertices that are not where they were left have been laid out anew, and so are at rest.
    if (auto positions = PositionsOf(vertices); positions != shaken_) m_rawVertex = std::move(positions);

    const int amount = static_cast<int>(shakeAmount);
    Vec2 offset{0};
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (i % Label::kVerticesPerGlyph == 0) offset = {RandomOffset(amount), RandomOffset(amount)};
        vertices[i].position = m_rawVertex[i] + offset;
    }
    shaken_ = PositionsOf(vertices);
    text->SetVertices(std::move(vertices));
}

}  // namespace reelpath
