// Draws through an SDL renderer. Pictures are scaled once to the size at which they appear and kept as textures, so
// they are smooth and most draws are plain copies, also without a graphics card. There, a frame is first written down
// and then only the parts of the screen in which it differs from the last one are drawn.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Geometry.h"
#include "engine/Shape.h"
#include "engine/Turning.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct Sprite;

struct Texture {
    std::shared_ptr<SDL_Texture> handle;
    int width = 0;
    int height = 0;
    bool opaque = false;
    // Kept only for a see-through picture that is drawn turned in software.
    std::shared_ptr<const Bitmap> pixels;

    Rect whole() const { return {{}, {static_cast<float>(width), static_cast<float>(height)}}; }
};

struct SpriteFilter {
    bool grey = false;
    float blur = 0;  // in canvas units
};

// The sides along which a piece of a texture is a run of equal pixels: a stretch along them draws the same pixels into
// any part of its target.
struct EvenSides {
    bool across = false;
    bool down = false;
};

class Painter {
    struct State {
        Transform transform;  // from the space being drawn to pixels
        Rect clip;            // in pixels
        float opacity = 1;
        float scale = 1;  // of the nodes above, without what animation adds
    };

public:
    // Draws in a node's space for as long as it lives; a clip set meanwhile ends with it.
    class Layer {
    public:
        Layer(Painter& painter, const Transform& transform, Vec2 restingScale, float opacity);
        ~Layer() { _painter._state = _outer; }

    private:
        Painter& _painter;
        State _outer;
    };

    explicit Painter(SDL_Renderer* renderer);

    void beginFrame(const Transform& toScreen, Vec2 screenSize);
    // False when the frame is the same as the last, so that it need not be shown again.
    bool endFrame();
    // The next frame is drawn whole, as when what was on the screen has been lost.
    void redrawAll() { _whole = true; }
    // The pixels that the last frame drew again, in software; with a graphics device, each frame draws all of them.
    const std::vector<PixelRect>& redrawn() const { return _redrawn; }

    void clip(const Rect& rect);
    bool isVisible(const Rect& rect) const { return _state.transform.bounds(rect).overlaps(_state.clip); }
    // The resolution at which to prepare a picture for the current space.
    float pixelsPerUnit() const;

    Texture upload(const Bitmap& bitmap);
    // These two last until the end of the frame. The size is in units.
    const Texture& textureOf(const Sprite& sprite, Vec2 size, SpriteFilter filter = {});
    const Texture& textureOf(const Shape& shape, Vec2 size, Color color);

    void drawTexture(const Texture& texture, const Rect& rect, Color tint);
    // The corners keep their size: `source` is in the texture's pixels and `target` in units.
    void drawSliced(const Texture& texture, const Insets& source, const Rect& rect, const Insets& target, Color tint);
    // A share of a full turn, clockwise from the top.
    void drawRadial(const Texture& texture, const Rect& rect, float share, Color tint);
    void drawShape(const Shape& shape, const Rect& rect, Color color);

private:
    using Key = std::array<uint64_t, 6>;
    struct Cached {
        Texture texture;
        int lastFrame = 0;
    };
    // A turned picture: its pixels, the part of them, the size and the angle, and whether it is upside down.
    using TurnedKey = std::tuple<const Bitmap*, int, int, int, int, int, int, double, bool>;
    struct Turned {
        std::shared_ptr<SDL_Texture> texture;
        int lastFrame = 0;
    };
    // A stretched picture: the texture, the part of it and the size that it is stretched to.
    using StretchedKey = std::tuple<SDL_Texture*, int, int, int, int, int, int>;
    struct Stretched {
        std::shared_ptr<SDL_Texture> source;  // held, so that no other texture takes its address
        std::shared_ptr<SDL_Texture> texture;
        int lastFrame = 0;
    };

    static size_t footprint(const Texture& texture);
    template <class Make>
    const Texture& cached(const Key& key, Make make, bool turned = false);
    // Whether pictures are drawn turned or mirrored in the current space.
    bool turns() const;
    const Texture& shapeTexture(const Shape& inPixels, int width, int height, Color color);
    void drawSlices(const Texture& texture, const Insets& source, const Rect& rect, const Insets& target, Color tint,
                    const Color* centerFill, bool evenBands);
    void copy(const Texture& texture, const Rect& source, const Rect& rect, Color tint, EvenSides even = {});
    void fill(const Rect& rect, Color color);
    void fillByCopy(const Rect& area, uint32_t argb);
    DrawCall plainCall(DrawCall::Kind kind, uint32_t color) const;
    DrawCall tinted(DrawCall::Kind kind, const Texture& texture, Color tint) const;
    void record(const DrawCall& call, const Texture* texture = nullptr);
    static void cutToClip(const DrawCall& call, const PixelRect& clip, SDL_Rect& from, SDL_Rect& to);
    void issue(const DrawCall& call, const PixelRect& clip, const DrawList& list,
               const std::shared_ptr<SDL_Texture>& source = {});
    bool turnedCopy(const DrawCall& call, const PixelRect& clip);
    bool stretchedCopy(const DrawCall& call, const SDL_Rect& from, const SDL_Rect& to, const PixelRect& clip,
                       const std::shared_ptr<SDL_Texture>& source);
    void dropStretched();
    void setClip(const PixelRect& clip);
    void redraw();
    // Spans of rows, apart and from the top down.
    class Rows {
    public:
        void add(int top, int bottom);
        bool hold(int top, int bottom) const;
        template <class Fill>
        void eachGap(int top, int bottom, Fill fill) const {
            for (const auto& [from, to] : _spans) {
                if (from > top) fill(top, std::min(from, bottom));
                top = std::max(top, to);
            }
            if (top < bottom) fill(top, bottom);
        }

    private:
        std::vector<std::pair<int, int>> _spans;
    };
    Rows hideCovered(const PixelRect& area);
    bool setsEveryPixel(size_t index) const;
    static bool withinTexture(const DrawCall& call);
    void evict();

    SDL_Renderer* _renderer;
    bool _software = false;
    State _state;
    float _screenScale = 1;
    PixelRect _screenRect;
    PixelRect _output;  // the renderer's whole picture
    std::optional<PixelRect> _issuedClip;
    DrawList _drawing;
    DrawList _shown;
    DrawList _immediate;  // a mesh drawn at once, with a graphics device
    std::vector<PixelRect> _redrawn;
    std::vector<bool> _hidden;  // of the calls, in the part being drawn again
    bool _whole = true;
    std::map<Key, Cached> _textures;
    std::map<TurnedKey, Turned> _turned;  // those drawn in the last frame
    std::map<StretchedKey, Stretched> _stretched;
    int64_t _stretchedPixels = 0;
    TurnedTextures _turning;
    size_t _cachedPixels = 0;
    int _frame = 0;
};
