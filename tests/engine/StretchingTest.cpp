// A stretch kept from an earlier frame and laid down 1:1 must give, pixel for pixel, what SDL's own scaled copy gives,
// in every case in which it is used; and those must be the cases in which SDL stretches the whole copy.
#include "engine/Stretching.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <random>

#include "support/SoftwareCanvas.h"

namespace {

constexpr int kSide = 260;

struct Canvas : SoftwareCanvas {
    explicit Canvas(Uint32 format) : SoftwareCanvas(kSide, format) {}

    SDL_Texture* upload(const std::vector<uint32_t>& pixels, int width, int height, Uint32 format) {
        SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, width, height);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return texture;
    }
};

struct Copy {
    PixelRect from, to, clip;
    uint32_t color = 0xFFFFFFFF;
    bool blends = true;
};

void drawBySdl(Canvas& canvas, SDL_Texture* texture, const Copy& copy) {
    const SDL_Rect clip{copy.clip.x, copy.clip.y, copy.clip.w, copy.clip.h};
    SDL_RenderSetClipRect(canvas.renderer, &clip);
    SDL_SetTextureColorMod(texture, Uint8(copy.color >> 16), Uint8(copy.color >> 8), Uint8(copy.color));
    SDL_SetTextureAlphaMod(texture, Uint8(copy.color >> 24));
    SDL_SetTextureBlendMode(texture, copy.blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    const SDL_Rect from{copy.from.x, copy.from.y, copy.from.w, copy.from.h};
    const SDL_Rect to{copy.to.x, copy.to.y, copy.to.w, copy.to.h};
    SDL_RenderCopy(canvas.renderer, texture, &from, &to);
}

// Stretched once and laid down twice, as a kept stretch is in later frames.
void drawKept(Canvas& canvas, SDL_Texture* texture, const Copy& copy) {
    const std::shared_ptr<SDL_Texture> stretch = stretched(canvas.renderer, texture, copy.from, copy.to.w, copy.to.h);
    ASSERT_TRUE(stretch);
    const SDL_Rect clip{copy.clip.x, copy.clip.y, copy.clip.w, copy.clip.h};
    SDL_RenderSetClipRect(canvas.renderer, &clip);
    drawStretched(canvas.renderer, stretch.get(), copy.color, copy.blends, copy.to);
}

TEST(StretchingTest, AKeptStretchGivesSdlsScaledCopyWhereverItIsUsed) {
    std::mt19937 random(15);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    int kept = 0, cutInside = 0, cutInsideDiffers = 0, pastTheEdge = 0;
    for (int round = 0; round < 600; ++round) {
        const Uint32 screenFormat = round % 2 ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
        const bool opaque = round % 3 == 0;
        const Uint32 format = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
        const int width = between(1, 120), height = between(1, 120);
        std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
        for (uint32_t& pixel : pixels) {
            pixel = random();
            if (opaque)
                pixel |= 0xFF000000;
            else if (random() % 4 == 0)
                pixel &= 0x00FFFFFF;  // clear, as around most sprites
        }
        Copy copy;
        copy.from = {0, 0, width, height};
        if (round % 5 == 0) {
            copy.from.x = between(0, width - 1);
            copy.from.y = between(0, height - 1);
            copy.from.w = between(1, width - copy.from.x);
            copy.from.h = between(1, height - copy.from.y);
        }
        copy.to = {between(-40, kSide - 20), between(-40, kSide - 20), between(1, 150), between(1, 150)};
        if (round % 7 == 0) copy.to.w = copy.from.w;  // a band stretched along one side only
        if (round % 11 == 0) copy.to.h = copy.from.h;
        if (copy.to.w == copy.from.w && copy.to.h == copy.from.h) ++copy.to.w;
        const uint32_t colors[] = {0xFFFFFFFF, 0x30FFFFFF, 0xFF80C0FF, static_cast<uint32_t>(random())};
        copy.color = colors[round % std::size(colors)];
        copy.blends = round % 4 != 1;
        const PixelRect canvas{0, 0, kSide, kSide};
        switch (round % 3) {
            case 0: copy.clip = canvas; break;
            case 1:  // one that holds the copy, as a changed area does
                copy.clip =
                    PixelRect{copy.to.x - between(0, 20), copy.to.y - between(0, 20), copy.to.w + 40, copy.to.h + 40}
                        .intersection(canvas);
                break;
            default:
                copy.clip = PixelRect{copy.to.x + between(-40, copy.to.w), copy.to.y + between(-40, copy.to.h),
                                      between(1, 150), between(1, 150)}
                                .intersection(canvas);
        }
        if (copy.clip.empty()) continue;
        SCOPED_TRACE(testing::Message() << "round " << round << ": " << copy.from.w << "x" << copy.from.h << " to "
                                        << copy.to.x << "," << copy.to.y << " " << copy.to.w << "x" << copy.to.h);

        Canvas bySdl(screenFormat), byUs(screenFormat);
        SDL_Texture* texture = bySdl.upload(pixels, width, height, format);
        drawBySdl(bySdl, texture, copy);
        ASSERT_TRUE(copy.from.w != copy.to.w || copy.from.h != copy.to.h);
        const bool whole = stretchesWhole(texture, copy.from, copy.to, copy.clip, canvas);
        SDL_DestroyTexture(texture);
        texture = byUs.upload(pixels, width, height, format);
        drawKept(byUs, texture, copy);
        SDL_DestroyTexture(texture);
        const bool same = bySdl.picture() == byUs.picture();
        const bool inside = canvas.contains(copy.to);
        EXPECT_EQ(whole, !inside || copy.clip.contains(copy.to));
        if (whole) {
            EXPECT_TRUE(same);
            ++kept;
            pastTheEdge += !inside && !copy.clip.contains(copy.to);
        } else {
            ++cutInside;
            cutInsideDiffers += !same;
        }
    }
    EXPECT_GT(kept, 300);
    EXPECT_GT(pastTheEdge, 40);  // clipped by the edge of the picture, which SDL stretches whole as well
    // A clip inside the picture that cuts a scaled copy makes SDL sample it otherwise, so no kept stretch may stand for
    // it.
    EXPECT_GT(cutInsideDiffers, cutInside / 4);
}

// A band of a rounded shape is a run of equal pixels along the side that it stretches and 1:1 along the other. Cut to a
// changed part, it is drawn from the whole run into the cut target; its whole stretch, laid down under that part's
// clip, must give the same pixels wherever the part cuts it.
TEST(StretchingTest, AKeptStretchOfARunGivesTheRunCutToAnyClip) {
    std::mt19937 random(12);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    int compared = 0;
    for (int round = 0; round < 400; ++round) {
        const bool across = round % 2 == 0;
        const int run = between(1, 6), length = between(1, 60);
        const int width = across ? run : length, height = across ? length : run;
        std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
        for (int along = 0; along < length; ++along) {
            uint32_t pixel = random();
            if (random() % 3 == 0) pixel &= 0x00FFFFFF;
            for (int i = 0; i < run; ++i) pixels[across ? along * width + i : i * width + along] = pixel;
        }
        Copy copy;
        copy.from = {0, 0, width, height};
        const int stretch = run + between(1, 200);
        copy.to = {between(-30, kSide - 20), between(-30, kSide - 20), across ? stretch : width,
                   across ? height : stretch};
        copy.color = round % 3 ? 0xFFFFFFFF : 0xC0FFE0A0;
        copy.blends = round % 4 != 1;
        copy.clip = PixelRect{copy.to.x + between(-20, copy.to.w), copy.to.y + between(-20, copy.to.h), between(1, 120),
                              between(1, 120)}
                        .intersection({0, 0, kSide, kSide});
        const PixelRect cut = copy.to.intersection(copy.clip);
        if (cut.empty()) continue;
        SCOPED_TRACE(testing::Message() << "round " << round << ": " << width << "x" << height << " to " << copy.to.x
                                        << "," << copy.to.y << " " << copy.to.w << "x" << copy.to.h);
        Copy cutRun = copy;
        cutRun.to = cut;
        if (across) {
            cutRun.from.y = cut.y - copy.to.y;
            cutRun.from.h = cut.h;
        } else {
            cutRun.from.x = cut.x - copy.to.x;
            cutRun.from.w = cut.w;
        }

        Canvas bySdl(SDL_PIXELFORMAT_RGB888), byUs(SDL_PIXELFORMAT_RGB888);
        SDL_Texture* texture = bySdl.upload(pixels, width, height, SDL_PIXELFORMAT_ARGB8888);
        drawBySdl(bySdl, texture, cutRun);
        SDL_DestroyTexture(texture);
        texture = byUs.upload(pixels, width, height, SDL_PIXELFORMAT_ARGB8888);
        drawKept(byUs, texture, copy);
        SDL_DestroyTexture(texture);
        EXPECT_EQ(bySdl.picture(), byUs.picture());
        ++compared;
    }
    EXPECT_GT(compared, 300);
}

TEST(StretchingTest, OnlySmoothScaledCopiesFromInsideTheTextureAreKept) {
    Canvas canvas(SDL_PIXELFORMAT_RGB888);
    SDL_Texture* texture = canvas.upload(std::vector<uint32_t>(40 * 30, 0xFF102030), 40, 30, SDL_PIXELFORMAT_ARGB8888);
    const PixelRect screen{0, 0, kSide, kSide};
    EXPECT_TRUE(stretchesWhole(texture, {0, 0, 40, 30}, {10, 10, 80, 60}, screen, screen));
    EXPECT_FALSE(stretchesWhole(texture, {0, 0, 40, 30}, {10, 10, 40, 30}, screen, screen));   // not scaled
    EXPECT_FALSE(stretchesWhole(texture, {10, 0, 40, 30}, {10, 10, 80, 60}, screen, screen));  // past the texture
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    EXPECT_FALSE(stretchesWhole(texture, {0, 0, 40, 30}, {10, 10, 80, 60}, screen, screen));
    SDL_DestroyTexture(texture);
}

}  // namespace
