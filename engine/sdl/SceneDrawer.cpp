#include "engine/sdl/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/MenuItemImage.h"
#include "engine/ParticleEmitter.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/sdl/CopyClip.h"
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

// SDL's software triangles multiply the texel position of a triangle's last
// corner by twice its doubled area (fixed point, one fraction bit) in 32 bits;
// keep well below that, and keep corners far inside the range of int.
constexpr double kTriangleProductLimit = 1 << 30;
constexpr float kLargestQuadPixels = 8192;
constexpr int kMostQuadSplits = 8;

Vec2 midpoint(Vec2 a, Vec2 b) { return {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f}; }

}  // namespace

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, Engine& engine, std::shared_ptr<FontLibrary> fonts, bool smoothScaling)
    : renderer_(renderer),
      calls_(renderer),
      fonts_(std::move(fonts)),
      textures_(renderer, engine.textures(), smoothScaling),
      labels_(textures_, *fonts_),
      batch_(calls_),
      pageTurn_(calls_) {
    SDL_RendererInfo info;
    squareOnQuadsBecomeCopies_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SceneDrawer::draw(const Director& director, int width, int height) {
    ++frame_;
    drawn_[0] = drawn_[1] = nullptr;
    textures_.beginFrame(director, calls_, frame_);
    design_ = director.designSize();
    width_ = width;
    height_ = height;
    const Affine root = designToPixels({static_cast<float>(width), static_cast<float>(height)}, design_);
    const Director::TransitionView view = director.transitionView();
    if (view.outgoing == nullptr || view.kind.kind == Transition::Kind::None) {
        pageTurn_.release();
        calls_.clear({0, 0, 0, 255});
        if (view.incoming != nullptr) drawScene(*view.incoming, root);
    } else if (view.kind.kind == Transition::Kind::Fade) {
        pageTurn_.release();
        calls_.clear({0, 0, 0, 255});
        drawFade(view.outgoing, view.incoming, view.progress, root);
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
    const GpuPicture& pic = textures_.picture(sprite.image(), sprite.isFlippedX(), sprite.isFlippedY());
    const Rect whole{0, 0, static_cast<float>(pic.width), static_cast<float>(pic.height)};
    drawPicture(pic, toPixels, whole, dimmedIfDisabled(sprite, nodeColor(sprite)), SDL_BLENDMODE_BLEND);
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
    drawPicture(pic, at, {0, 0, w, h}, nodeColor(label), SDL_BLENDMODE_BLEND);
}

void SceneDrawer::drawProgress(const ProgressTimer& bar, const Affine& toPixels) {
    const GpuPicture& pic = textures_.picture(bar.image());
    drawPicture(pic, toPixels, bar.filledRect(), nodeColor(bar), SDL_BLENDMODE_BLEND);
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
        drawPicture(pic, sceneToPixels_ * local, {0, 0, w, h}, color, blend, false);
    }
}

void SceneDrawer::drawPicture(const GpuPicture& pic, const Affine& transform, Rect region, SDL_Color color,
                              SDL_BlendMode blend, bool mayCopy) {
    if (pic.texture == nullptr || color.a == 0) return;
    // A turn of a whole number of half turns leaves a trace of rounding in the
    // shear terms: square-on is square-on (the error is far below a pixel).
    Affine m = transform;
    if (std::abs(m.b) < 1e-5f * std::abs(m.a) && std::abs(m.c) < 1e-5f * std::abs(m.d)) m.b = m.c = 0;
    // Shrunk to nothing (a popup waiting at scale 0): nothing to draw.
    if (std::abs(m.a * m.d - m.b * m.c) < 1e-6f) return;
    // Square-on but mirrored (a half turn, a negative scale): the mirrored picture, drawn
    // the right way round, is a plain copy. (SDL would make a mirrored blit of it, through
    // a temporary copy of the whole picture every frame.)
    const bool mirrorX = m.b == 0 && m.c == 0 && m.a < 0, mirrorY = m.b == 0 && m.c == 0 && m.d > 0;
    if (mayCopy && (mirrorX || mirrorY) && pic.name != nullptr) {
        const uint8_t mirror = pic.mirror ^ static_cast<uint8_t>((mirrorX ? 1 : 0) | (mirrorY ? 2 : 0));
        const GpuPicture& turned = textures_.picture(*pic.name, (mirror & 1) != 0, (mirror & 2) != 0);
        const float W = static_cast<float>(pic.width), H = static_cast<float>(pic.height);
        Affine unmirror;  // the picture's own mirror image: x -> W - x and/or y -> H - y
        unmirror.a = mirrorX ? -1.0f : 1.0f;
        unmirror.tx = mirrorX ? W : 0.0f;
        unmirror.d = mirrorY ? -1.0f : 1.0f;
        unmirror.ty = mirrorY ? H : 0.0f;
        const Rect mirrored{mirrorX ? W - region.maxX() : region.minX(), mirrorY ? H - region.maxY() : region.minY(),
                            region.size.width, region.size.height};
        drawPicture(turned, m * unmirror, mirrored, color, blend);
        return;
    }
    const float H = static_cast<float>(pic.height);
    const float cropX = static_cast<float>(pic.cropX), cropY = static_cast<float>(pic.cropY);
    const float cropW = static_cast<float>(pic.cropWidth), cropH = static_cast<float>(pic.cropHeight);
    // Where the cropped part shows in the picture's coordinates (y up).
    const float sx0 = std::max(region.minX(), cropX), sx1 = std::min(region.maxX(), cropX + cropW);
    const float sy0 = std::max(region.minY(), H - (cropY + cropH)), sy1 = std::min(region.maxY(), H - cropY);
    if (sx1 <= sx0 || sy1 <= sy0) return;
    if (blend == SDL_BLENDMODE_BLEND && pic.opaque && color.a == 255) blend = SDL_BLENDMODE_NONE;

    // Square-on quads are plain copies, cut here (SDL's software renderer would turn them
    // into copies anyway, uncut); turned and sheared ones go through the batch as triangles.
    if (mayCopy && m.b == 0 && m.c == 0 && m.a > 0 && m.d < 0) {
        batch_.flush();  // keep the drawing order
        copyPicture(pic, m, {sx0, sy0, sx1 - sx0, sy1 - sy0}, color, blend);
        return;
    }
    // SDL's software renderer takes a square-on quad for a plain copy and loses a
    // quarter turn's texture orientation; a hair of skew keeps it on the geometry path.
    Affine turned = m;
    if (turned.b != 0 && turned.c != 0 && std::abs(turned.a) < 1e-4f && std::abs(turned.d) < 1e-4f) turned.a = 1e-3f;
    // A square-on quad that may not be a copy (a particle not turned) would be made a scaled
    // copy by SDL's software renderer, through a temporary surface each time; a hair of
    // shear (its left edge leans a hundredth of a pixel) keeps it on the triangles, which
    // draw it without one.
    if (squareOnQuadsBecomeCopies_ && turned.b == 0 && turned.c == 0) turned.c = 0.01f / (sy1 - sy0);
    auto u = [&](float x) { return x - cropX; };
    auto v = [&](float y) { return H - y - cropY; };
    const Vec2 texels[4] = {{u(sx0), v(sy0)}, {u(sx1), v(sy0)}, {u(sx1), v(sy1)}, {u(sx0), v(sy1)}};
    const Vec2 pixels[4] = {turned.apply({sx0, sy0}), turned.apply({sx1, sy0}), turned.apply({sx1, sy1}),
                            turned.apply({sx0, sy1})};
    // Triangles take the texture's own tint and opacity (none: theirs are the corners' colour).
    texturedQuad(textures_.copySource(pic, copyKind({255, 255, 255, 255}, blend)), blend, color, texels, pixels, cropW,
                 cropH);
}

void SceneDrawer::texturedQuad(SDL_Texture* texture, SDL_BlendMode blend, SDL_Color color, const Vec2 (&texels)[4],
                               const Vec2 (&pixels)[4], float texWidth, float texHeight, int depth) {
    float left = pixels[0].x, right = left, top = pixels[0].y, bottom = top;
    for (const Vec2& p : pixels) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // Nothing of it on the output (NaN fails the test too): nothing to send.
    if (!(right > 0 && bottom > 0 && left < static_cast<float>(width_) && top < static_cast<float>(height_))) return;
    // The corner nearest the texture's origin goes first: it ends both triangles.
    int first = 0;
    for (int i = 1; i < 4; ++i)
        if (texels[i].x + texels[i].y < texels[first].x + texels[first].y) first = i;
    const Vec2 origin = texels[first];
    const double area = std::abs(static_cast<double>(pixels[1].x - pixels[0].x) * (pixels[3].y - pixels[0].y) -
                                 static_cast<double>(pixels[1].y - pixels[0].y) * (pixels[3].x - pixels[0].x));
    const bool tooLarge = right - left > kLargestQuadPixels || bottom - top > kLargestQuadPixels ||
                          std::max(origin.x, origin.y) * 4.0 * area >= kTriangleProductLimit;
    if (tooLarge && depth < kMostQuadSplits) {
        const Vec2 tc = midpoint(texels[0], texels[2]), pc = midpoint(pixels[0], pixels[2]);
        for (int k = 0; k < 4; ++k) {
            const int next = (k + 1) % 4, prev = (k + 3) % 4;
            const Vec2 t[4] = {texels[k], midpoint(texels[k], texels[next]), tc, midpoint(texels[k], texels[prev])};
            const Vec2 p[4] = {pixels[k], midpoint(pixels[k], pixels[next]), pc, midpoint(pixels[k], pixels[prev])};
            texturedQuad(texture, blend, color, t, p, texWidth, texHeight, depth + 1);
        }
        return;
    }
    SDL_Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        const int k = (first + i) % 4;
        quad[i] = {{pixels[k].x, pixels[k].y}, color, {texels[k].x / texWidth, texels[k].y / texHeight}};
    }
    batch_.add(texture, blend, quad);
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
    const auto cut = clipCopy(src, left, top, left + m.a * static_cast<float>(src.w),
                              top - m.d * static_cast<float>(src.h), width_, height_);
    if (!cut) return;
    const bool scaled = cut->src.w != cut->dst.w || cut->src.h != cut->dst.h;
    const CopyKind kind = copyKind(color, blend);
    if (scaled) {
        const auto from = textures_.scaledCopy(pic, cut->src, cut->dst.w, cut->dst.h, kind, calls_);
        if (from.texture != nullptr) {
            calls_.copy(from.texture, from.src, cut->dst, color, blend);
            return;
        }
    }
    calls_.copy(textures_.copySource(pic, kind), cut->src, cut->dst, color, blend);
}

// ---- transitions ------------------------------------------------------------------------

void SceneDrawer::drawFade(const Scene* outgoing, const Scene* incoming, double progress, const Affine& root) {
    // Through black: the old screen darkens over the first half, the new one brightens over the second.
    const bool firstHalf = progress < 0.5;
    const Scene* shown = firstHalf ? outgoing : incoming;
    if (shown != nullptr) drawScene(*shown, root);
    batch_.flush();
    const double dark = firstHalf ? progress / 0.5 : (1.0 - progress) / 0.5;
    calls_.fill({0, 0, width_, height_}, {0, 0, 0, toByte(static_cast<float>(dark))}, SDL_BLENDMODE_BLEND);
}

void SceneDrawer::drawPageTurn(const Scene* outgoing, const Scene* incoming, double progress, bool backwards,
                               const Affine& root) {
    // A 2D page turn: the turning page stays fixed at the left edge and narrows
    // towards it, its free edge lifting a little, with a fold and a shadow along
    // that edge. Forward, the old screen turns away off the new one; backwards,
    // the new screen turns in over the old one.
    const PageTurn::Pose pose = PageTurn::pose(progress, backwards);
    const Scene* flat = backwards ? outgoing : incoming;
    const Scene* page = backwards ? incoming : outgoing;
    const bool pageShows = page != nullptr && pose.standing > 0;
    SDL_Texture* target = pageShows ? pageTurn_.pageTarget(width_, height_) : nullptr;
    if (target != nullptr) {
        // The page first, flat and whole, into its own texture.
        calls_.setTarget(target);
        calls_.clear({0, 0, 0, 255});
        drawScene(*page, root);
        batch_.flush();
        calls_.setTarget(nullptr);
    }
    calls_.clear({0, 0, 0, 255});
    if (flat != nullptr) drawScene(*flat, root);
    batch_.flush();
    if (target != nullptr) {
        pageTurn_.drawPage(pose, design_, width_, height_);
    } else if (pageShows) {
        // A renderer that cannot draw into textures: the page's own quads, sheared.
        Affine turn;  // x' = standing·x, y' = y + lift·x
        turn.a = pose.standing;
        turn.b = pose.lift;
        drawScene(*page, root * turn);
        batch_.flush();
    }
    pageTurn_.drawFold(pose, design_, width_, height_);
}

}  // namespace engine::sdl
