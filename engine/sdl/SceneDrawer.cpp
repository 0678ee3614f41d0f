#include "engine/sdl/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/MenuItemImage.h"
#include "engine/ParticleEmitter.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/InputMapping.h"

namespace engine::sdl {

namespace {

uint8_t toByte(float unit) { return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f)); }

SDL_Color nodeColor(const Node& n) {
    const Color3B c = n.color();
    return {c.r, c.g, c.b, n.opacity()};
}

// A button that takes no press is drawn dimmed and see-through, so that it does
// not look ready to be pressed.
SDL_Color dimmedIfDisabled(const Sprite& sprite, SDL_Color c) {
    const auto* item = dynamic_cast<const MenuItemImage*>(&sprite);
    if (item == nullptr || item->isEnabled()) return c;
    const auto scaled = [](uint8_t v, int percent) { return static_cast<uint8_t>(v * percent / 100); };
    return {scaled(c.r, 60), scaled(c.g, 60), scaled(c.b, 60), scaled(c.a, 55)};
}

Affine translation(float x, float y) {
    Affine m;
    m.tx = x;
    m.ty = y;
    return m;
}

}  // namespace

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, Engine& engine, std::shared_ptr<FontLibrary> fonts, bool smoothScaling)
    : renderer_(renderer),
      calls_(renderer),
      fonts_(std::move(fonts)),
      textures_(renderer, engine.textures(), smoothScaling),
      labels_(textures_, *fonts_),
      batch_(calls_) {}

void SceneDrawer::draw(const Director& director, int width, int height) {
    ++frame_;
    drawn_[0] = drawn_[1] = nullptr;
    design_ = director.designSize();
    calls_.clear({0, 0, 0, 255});
    const Affine root = designToPixels({static_cast<float>(width), static_cast<float>(height)}, design_);
    const Director::TransitionView view = director.transitionView();
    if (view.outgoing == nullptr || view.kind.kind == Transition::Kind::None) {
        if (view.incoming != nullptr) drawScene(*view.incoming, root);
    } else if (view.kind.kind == Transition::Kind::Fade) {
        drawFade(view.outgoing, view.incoming, view.progress, root, width, height);
    } else {
        drawPageTurn(view.outgoing, view.incoming, view.progress, view.kind.backwards, root);
    }
    batch_.flush();
    labels_.sweep(frame_);
}

void SceneDrawer::drawScene(const Scene& scene, const Affine& sceneToPixels) {
    drawn_[drawn_[0] == nullptr ? 0 : 1] = &scene;
    sceneToPixels_ = sceneToPixels;
    visit(scene, sceneToPixels);
}

void SceneDrawer::visit(const Node& node, const Affine& parentToPixels) {
    if (!node.isVisible()) return;  // hidden nodes hide their whole subtree
    const Affine toPixels = parentToPixels * node.nodeToParentTransform();
    // Drawing order: children below z 0, the node itself, then the other children.
    const auto& kids = node.children();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i) visit(*kids[i], toPixels);
    drawNode(node, toPixels);
    for (; i < kids.size(); ++i) visit(*kids[i], toPixels);
}

void SceneDrawer::drawNode(const Node& node, const Affine& toPixels) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        drawSprite(*sprite, toPixels);
    else if (const auto* label = dynamic_cast<const Label*>(&node))
        drawLabel(*label, toPixels);
    else if (const auto* bar = dynamic_cast<const ProgressTimer*>(&node))
        drawProgress(*bar, toPixels);
    else if (const auto* system = dynamic_cast<const ParticleSystem*>(&node))
        drawParticles(*system);
}

void SceneDrawer::drawSprite(const Sprite& sprite, const Affine& toPixels) {
    if (sprite.image().empty()) return;
    const GpuPicture& pic = textures_.picture(sprite.image());
    const Rect whole{0, 0, static_cast<float>(pic.width), static_cast<float>(pic.height)};
    drawPicture(pic, toPixels, whole, dimmedIfDisabled(sprite, nodeColor(sprite)), sprite.isFlippedX(),
                sprite.isFlippedY(), SDL_BLENDMODE_BLEND);
}

void SceneDrawer::drawLabel(const Label& label, const Affine& toPixels) {
    const LabelTexture& text = labels_.get(label, frame_);
    if (text.texture == nullptr) return;
    // The text sits on the label's anchor, so it lands in the same place whether
    // the label was measured with this font or only estimated (scripted runs).
    const Size box = label.contentSize();
    const Vec2 anchor = label.anchorPoint();
    const float w = static_cast<float>(text.width), h = static_cast<float>(text.height);
    const Affine at = toPixels * translation(anchor.x * (box.width - w), anchor.y * (box.height - h));
    const GpuPicture pic{text.texture, text.width, text.height, 0, 0, text.width, text.height, false};
    drawPicture(pic, at, {0, 0, w, h}, nodeColor(label), false, false, SDL_BLENDMODE_BLEND);
}

void SceneDrawer::drawProgress(const ProgressTimer& bar, const Affine& toPixels) {
    const GpuPicture& pic = textures_.picture(bar.image());
    drawPicture(pic, toPixels, bar.filledRect(), nodeColor(bar), false, false, SDL_BLENDMODE_BLEND);
}

void SceneDrawer::drawParticles(const ParticleSystem& system) {
    const ParticleEmitter* emitter = system.emitter();
    if (emitter == nullptr || emitter->particles().empty()) return;
    const GpuPicture& pic = emitter->embeddedPicture() != nullptr
                                ? textures_.pixels(emitter->embeddedKey(), *emitter->embeddedPicture())
                            : emitter->textureName().empty() ? textures_.placeholder()
                                                             : textures_.picture(emitter->textureName());
    const SDL_BlendMode blend = emitter->blend() == ParticleBlend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    const Color3B tint = system.color();
    const float opacity = static_cast<float>(system.opacity()) / 255.0f;
    const float w = static_cast<float>(pic.width), h = static_cast<float>(pic.height);
    if (w <= 0 || h <= 0) return;
    for (const Particle& p : emitter->particles()) {
        if (p.size <= 0 || p.color.a <= 0) continue;
        // The picture stretched to the particle's size, turned about its centre (clockwise),
        // placed where the particle is in the scene: particles do not follow their system.
        const float rad = p.rotation * std::numbers::pi_v<float> / 180.0f;
        const float cs = std::cos(rad), sn = std::sin(rad);
        const float sx = p.size / w, sy = p.size / h;
        Affine local;
        local.a = cs * sx;
        local.b = -sn * sx;
        local.c = sn * sy;
        local.d = cs * sy;
        const Vec2 at = p.scenePosition();
        local.tx = at.x - (local.a * w + local.c * h) * 0.5f;
        local.ty = at.y - (local.b * w + local.d * h) * 0.5f;
        const SDL_Color color{toByte(p.color.r * tint.r / 255.0f), toByte(p.color.g * tint.g / 255.0f),
                              toByte(p.color.b * tint.b / 255.0f), toByte(p.color.a * opacity)};
        drawPicture(pic, sceneToPixels_ * local, {0, 0, w, h}, color, false, false, blend, false);
    }
}

void SceneDrawer::drawPicture(const GpuPicture& pic, const Affine& m, Rect region, SDL_Color color, bool flipX,
                              bool flipY, SDL_BlendMode blend, bool mayCopy) {
    if (pic.texture == nullptr || color.a == 0) return;
    const float W = static_cast<float>(pic.width), H = static_cast<float>(pic.height);
    const float cropX = static_cast<float>(pic.cropX), cropY = static_cast<float>(pic.cropY);
    const float cropW = static_cast<float>(pic.cropWidth), cropH = static_cast<float>(pic.cropHeight);
    // Where the cropped part shows in the picture's coordinates (y up), after the flips.
    float x0 = cropX, x1 = cropX + cropW;
    float y0 = H - (cropY + cropH), y1 = H - cropY;
    if (flipX) std::tie(x0, x1) = std::pair{W - x1, W - x0};
    if (flipY) std::tie(y0, y1) = std::pair{H - y1, H - y0};
    const float sx0 = std::max(region.minX(), x0), sx1 = std::min(region.maxX(), x1);
    const float sy0 = std::max(region.minY(), y0), sy1 = std::min(region.maxY(), y1);
    if (sx1 <= sx0 || sy1 <= sy0) return;
    if (blend == SDL_BLENDMODE_BLEND && pic.opaque && color.a == 255) blend = SDL_BLENDMODE_NONE;

    if (mayCopy && !flipX && !flipY && m.b == 0 && m.c == 0 && m.a > 0 && m.d < 0) {
        batch_.flush();  // keep the drawing order
        copyPicture(pic, m, {sx0, sy0, sx1 - sx0, sy1 - sy0}, color, blend);
        return;
    }
    // SDL's software renderer takes a square-on quad for a plain copy and loses a
    // quarter turn's texture orientation; a hair of skew keeps it on the geometry path.
    Affine turned = m;
    if (turned.b != 0 && turned.c != 0 && std::abs(turned.a) < 1e-4f && std::abs(turned.d) < 1e-4f) turned.a = 1e-3f;
    auto u = [&](float x) { return ((flipX ? W - x : x) - cropX) / cropW; };
    auto v = [&](float y) { return (H - (flipY ? H - y : y) - cropY) / cropH; };
    auto corner = [&](float x, float y) {
        const Vec2 p = turned.apply({x, y});
        return SDL_Vertex{{p.x, p.y}, color, {u(x), v(y)}};
    };
    const SDL_Vertex quad[4] = {corner(sx0, sy0), corner(sx1, sy0), corner(sx1, sy1), corner(sx0, sy1)};
    batch_.add(pic.texture, blend, quad);
}

void SceneDrawer::copyPicture(const GpuPicture& pic, const Affine& m, Rect shown, SDL_Color color,
                              SDL_BlendMode blend) {
    const float H = static_cast<float>(pic.height);
    // Texel columns and rows of the shown part (rows count down from the top of the crop).
    const int tx0 =
        std::clamp(static_cast<int>(std::lround(shown.minX() - static_cast<float>(pic.cropX))), 0, pic.cropWidth);
    const int tx1 =
        std::clamp(static_cast<int>(std::lround(shown.maxX() - static_cast<float>(pic.cropX))), 0, pic.cropWidth);
    const int ty0 =
        std::clamp(static_cast<int>(std::lround(H - shown.maxY() - static_cast<float>(pic.cropY))), 0, pic.cropHeight);
    const int ty1 =
        std::clamp(static_cast<int>(std::lround(H - shown.minY() - static_cast<float>(pic.cropY))), 0, pic.cropHeight);
    if (tx1 <= tx0 || ty1 <= ty0) return;
    const SDL_Rect src{tx0, ty0, tx1 - tx0, ty1 - ty0};
    const float left = m.a * static_cast<float>(pic.cropX + tx0) + m.tx;
    const float top = m.d * (H - static_cast<float>(pic.cropY + ty0)) + m.ty;
    const SDL_FRect dst{left, top, m.a * static_cast<float>(src.w), -m.d * static_cast<float>(src.h)};
    calls_.copy(pic.texture, src, dst, color, blend);
}

// ---- transitions ------------------------------------------------------------------------

void SceneDrawer::drawFade(const Scene* outgoing, const Scene* incoming, double progress, const Affine& root, int w,
                           int h) {
    // Through black: the old screen darkens over the first half, the new one brightens over the second.
    const bool firstHalf = progress < 0.5;
    const Scene* shown = firstHalf ? outgoing : incoming;
    if (shown != nullptr) drawScene(*shown, root);
    batch_.flush();
    const double dark = firstHalf ? progress / 0.5 : (1.0 - progress) / 0.5;
    calls_.fill({0, 0, w, h}, {0, 0, 0, toByte(static_cast<float>(dark))}, SDL_BLENDMODE_BLEND);
}

void SceneDrawer::drawPageTurn(const Scene* outgoing, const Scene* incoming, double progress, bool backwards,
                               const Affine& root) {
    // A 2D page turn: the turning page stays fixed at the left edge and narrows
    // towards it, its free edge lifting a little, with a fold and a shadow along
    // that edge. Forward, the old screen turns away off the new one; backwards,
    // the new screen turns in over the old one.
    const float p = static_cast<float>(std::clamp(progress, 0.0, 1.0));
    const Scene* flat = backwards ? outgoing : incoming;
    const Scene* page = backwards ? incoming : outgoing;
    const float standing = backwards ? p : 1.0f - p;  // the share of the page's width still standing
    const float lift = 0.06f * std::sin(std::numbers::pi_v<float> * p);
    if (flat != nullptr) drawScene(*flat, root);
    if (page != nullptr && standing > 0) {
        Affine turn;  // x' = standing·x, y' = y + lift·x
        turn.a = standing;
        turn.b = lift;
        drawScene(*page, root * turn);
    }
    drawFold(root, standing * design_.width, lift * design_.width, 1.0f - standing);
}

void SceneDrawer::drawFold(const Affine& root, float edgeX, float edgeLift, float turned) {
    if (turned <= 0 || turned >= 1 || edgeX <= 0) return;
    const float H = design_.height;
    auto liftAt = [&](float x) { return edgeLift * x / edgeX; };
    // The shadow the lifted page throws on the flat one.
    const float shadow = 14.0f + 50.0f * (1.0f - turned);
    const SDL_Color dark{0, 0, 0, 120}, clear{0, 0, 0, 0};
    plainQuad(root, {edgeX, edgeLift}, {edgeX + shadow, edgeLift}, {edgeX + shadow, H + edgeLift},
              {edgeX, H + edgeLift}, dark, clear, clear, dark);
    // The back of the page curling over near its edge: paper, fading into the page.
    const float back = std::min(edgeX, 24.0f + 0.12f * design_.width * turned);
    const float bx = edgeX - back;
    const SDL_Color paper{250, 246, 236, 235}, paperClear{250, 246, 236, 0};
    plainQuad(root, {bx, liftAt(bx)}, {edgeX, edgeLift}, {edgeX, H + edgeLift}, {bx, H + liftAt(bx)}, paperClear, paper,
              paper, paperClear);
    // A thin crease along the edge.
    const SDL_Color crease{90, 70, 50, 160};
    plainQuad(root, {edgeX - 2, liftAt(edgeX - 2)}, {edgeX, edgeLift}, {edgeX, H + edgeLift},
              {edgeX - 2, H + liftAt(edgeX - 2)}, crease, crease, crease, crease);
}

void SceneDrawer::plainQuad(const Affine& toPixels, Vec2 a, Vec2 b, Vec2 c, Vec2 d, SDL_Color ca, SDL_Color cb,
                            SDL_Color cc, SDL_Color cd) {
    auto vertex = [&](Vec2 p, SDL_Color col) {
        const Vec2 q = toPixels.apply(p);
        return SDL_Vertex{{q.x, q.y}, col, {0, 0}};
    };
    const SDL_Vertex quad[4] = {vertex(a, ca), vertex(b, cb), vertex(c, cc), vertex(d, cd)};
    batch_.add(nullptr, SDL_BLENDMODE_BLEND, quad);
}

}  // namespace engine::sdl
