#include "core/effects/RadiaBlur.h"

#include "engine/render/Renderer.h"

namespace reelpath {
namespace {

constexpr int kCoarsePass = 0;
constexpr int kFinePass = 1;

}  // namespace

void RadiaBlur::Awake() {
    if (RadiaBlurShader) RadiaBlurMaterial = std::make_shared<Material>(RadiaBlurShader);
}

void RadiaBlur::OnRenderImage(const Texture& source, RenderTarget& destination) {
    Renderer& renderer = Renderer::Get();
    if (!RadiaBlurMaterial) return renderer.Blit(source, &destination);

    RadiaBlurMaterial->SetFloat("_Level", Level);
    RadiaBlurMaterial->SetFloat("_CenterX", CenterX);
    RadiaBlurMaterial->SetFloat("_CenterY", CenterY);
    const RenderTargetPtr coarse = renderer.TemporaryTarget(source.Size());
    renderer.Blit(source, coarse.get(), RadiaBlurMaterial, kCoarsePass);
    renderer.Blit(*coarse, &destination, RadiaBlurMaterial, kFinePass);
}

}  // namespace reelpath
