/*
 * Draws on the CPU into a texture's RGBA bytes, four per pixel with the bottom row first. begin
 * makes a texture the active target, which draw calls look up through getActive, and end withdraws
 * it. drawQuad maps each covered pixel back into node space, asks the sampler for a colour and
 * blends it over what is there, subject to the clip stack. The result can be shown through the
 * inner sprite, copied to an image or saved.
 */
#include "engine/RenderTexture.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
RenderTexture* g_active = nullptr;

// Clamps before scaling, so 1.7 gives 255 and 0.5 rounds to 128.
uint8_t toByte(float component)
{
    return static_cast<uint8_t>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
}
} // namespace

// The pixel format is ignored; storage is four bytes per pixel whatever is asked for.
RenderTexture* RenderTexture::create(int width, int height, PixelFormat)
{
    auto* rt = new RenderTexture();
    if (!rt->init() || !rt->initWithSize(width, height)) {
        delete rt;
        return nullptr;
    }
    rt->autorelease();
    return rt;
}

RenderTexture::~RenderTexture()
{
    // Keeps getActive from returning a destroyed texture when end was not called.
    if (g_active == this)
        g_active = nullptr;
}

bool RenderTexture::initWithSize(int width, int height)
{
    // Sizes are checked before the buffer is allocated, so the byte count below is computed from
    // positive, bounded values.
    if (width <= 0 || height <= 0 || width > MAX_SIZE || height > MAX_SIZE)
        return false;
    _width = width;
    _height = height;
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4, 0);
    _texture = new Texture2D();
    // The smart pointer took its own reference on assignment; this drops the creator's, leaving
    // the member as sole owner.
    _texture->release();
    if (!_texture->initWithData(pixels.data(), pixels.size(), width, height))
        return false;
    _sprite = Sprite::createWithTexture(_texture.get());
    if (!_sprite)
        return false;
    // The rows are stored bottom first, so the sprite flips them to appear upright.
    _sprite->setFlippedY(true);
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    return true;
}

RenderTexture* RenderTexture::getActive() { return g_active; }

void RenderTexture::begin()
{
    // Replaces any active target without remembering it, so begin and end pairs don't nest: after
    // an inner end there is no active target. Clips from an earlier pass are dropped.
    g_active = this;
    _clips.clear();
}

void RenderTexture::beginWithClear(float r, float g, float b, float a)
{
    clear(r, g, b, a);
    begin();
}

void RenderTexture::end()
{
    // Leaves the target alone if another texture has since become active.
    if (g_active == this)
        g_active = nullptr;
    _clips.clear();
}

// Overwrites every pixel, alpha included, without blending and without regard to the clips.
void RenderTexture::clear(float r, float g, float b, float a)
{
    std::vector<unsigned char>& data = _texture->getMutableData();
    const unsigned char px[4] = {toByte(r), toByte(g), toByte(b), toByte(a)};
    for (size_t i = 0; i < data.size(); i += 4)
        std::copy(px, px + 4, data.begin() + static_cast<std::ptrdiff_t>(i));
}

void RenderTexture::pushClip(const Rect& worldRect, bool inverted) { _clips.push_back({worldRect, inverted}); }

void RenderTexture::popClip()
{
    if (!_clips.empty())
        _clips.pop_back();
}

// A point must satisfy every clip on the stack; an empty stack allows everything. The minimum
// edges are inside and the maximum edges outside, so a clip from x 10 to 20 takes 10 but not 20,
// and adjoining clips share no pixel.
bool RenderTexture::clipAllows(float x, float y) const
{
    for (const Clip& clip : _clips) {
        const bool inside = x >= clip.rect.getMinX() && x < clip.rect.getMaxX() && y >= clip.rect.getMinY() &&
                            y < clip.rect.getMaxY();
        if (inside == clip.inverted)
            return false;
    }
    return true;
}

void RenderTexture::drawQuad(const AffineTransform& nodeToWorld, const Rect& quad, const Color4B& tint,
                             const Sampler& sample)
{
    if (quad.size.width <= 0 || quad.size.height <= 0 || tint.a == 0)
        return;
    const Rect bounds = nodeToWorld.applyRect(quad);
    // Rounds outward, then limits to the texture: bounds from 1.2 to 3.7 visit columns 1 to 3.
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.getMinX())));
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.getMinY())));
    const int x1 = std::min(_width, static_cast<int>(std::ceil(bounds.getMaxX())));
    const int y1 = std::min(_height, static_cast<int>(std::ceil(bounds.getMaxY())));
    if (x0 >= x1 || y0 >= y1)
        return;
    const AffineTransform worldToNode = nodeToWorld.inverted();
    std::vector<unsigned char>& data = _texture->getMutableData();
    const float tr = tint.r / 255.0f, tg = tint.g / 255.0f, tb = tint.b / 255.0f, ta = tint.a / 255.0f;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Clips and sampling use the pixel's centre, half a pixel in from its corner.
            const float cx = x + 0.5f;
            const float cy = y + 0.5f;
            if (!clipAllows(cx, cy))
                continue;
            Color4B c;
            // A sampler that returns false leaves the pixel untouched.
            if (!sample(worldToNode.apply(Vec2(cx, cy)), c))
                continue;
            const float sa = c.a / 255.0f * ta;
            if (sa <= 0)
                continue;
            unsigned char* d = &data[(static_cast<size_t>(y) * _width + x) * 4];
            const float da = d[3] / 255.0f;
            // Source-over blending with colours not premultiplied by alpha, hence the division by
            // the resulting alpha; it can't be zero since sa is above zero. White at alpha 128
            // over opaque black has sa of about 0.502 and oa of 1, giving channels of 128 and
            // alpha 255.
            const float oa = sa + da * (1.0f - sa);
            const auto mix = [&](float s, unsigned char dst) {
                return toByte((s * sa + dst / 255.0f * da * (1.0f - sa)) / oa);
            };
            d[0] = mix(c.r / 255.0f * tr, d[0]);
            d[1] = mix(c.g / 255.0f * tg, d[1]);
            d[2] = mix(c.b / 255.0f * tb, d[2]);
            d[3] = toByte(oa);
        }
    }
}

// Does nothing without an active target, and never draws a texture into itself, where it would
// read pixels it is overwriting.
void RenderTexture::draw()
{
    RenderTexture* target = getActive();
    if (target && target != this && _sprite)
        _sprite->drawInto(target, _sprite->getNodeToParentTransform().concat(getNodeToWorldTransform()));
}

Image* RenderTexture::newImage() const
{
    // Rows are held bottom first; an image is top first.
    const std::vector<unsigned char>& data = _texture->getData();
    const size_t rowBytes = static_cast<size_t>(_width) * 4;
    std::vector<unsigned char> upright(data.size());
    // With a height of 4, row 0 goes to row 3 and row 3 to row 0.
    for (int row = 0; row < _height; ++row)
        std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(row * rowBytes), rowBytes,
                    upright.begin() + static_cast<std::ptrdiff_t>((_height - 1 - row) * rowBytes));
    auto* image = new Image();
    if (!image->initWithRawData(upright.data(), upright.size(), _width, _height)) {
        image->release();
        return nullptr;
    }
    // The caller owns the returned reference and must release it; the image isn't autoreleased.
    return image;
}

// The file is written before this returns; only the callback goes through the scheduler. It is
// passed on after a failure too, with an empty path.
bool RenderTexture::saveToFile(const std::string& fileName, bool isRGBA,
                               std::function<void(RenderTexture*, const std::string&)> callback)
{
    const std::string fullPath = FileUtils::getInstance()->getWritablePath() + fileName;
    RefPtr<Image> image(newImage());
    if (image)
        image->release(); // the RefPtr keeps the only reference
    const bool saved = image && image->saveToFile(fullPath, !isRGBA);
    if (!saved)
        log("RenderTexture: cannot save %s: %s", fullPath.c_str(), image ? image->getError().c_str() : "no image");
    if (callback) {
        // The captured pointer keeps this texture alive until the callback has run.
        RefPtr<RenderTexture> self(this);
        Director::getInstance()->getScheduler()->performFunctionInMainThread(
            [self, callback = std::move(callback), path = saved ? fullPath : std::string()]() {
                callback(self.get(), path);
            });
    }
    return saved;
}

} // namespace engine
