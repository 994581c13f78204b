// Turning a copy only where a clip lets it through, or turning it whole beforehand and laying it down under the clip,
// must give, pixel for pixel, what SDL's own turned copy gives.
#include "engine/Turning.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <random>

#include "support/SoftwareCanvas.h"

namespace {

constexpr int kSide = 320;

struct Canvas : SoftwareCanvas {
    Canvas() : SoftwareCanvas(kSide) {}
};

Bitmap noise(int width, int height, std::mt19937& random) {
    Bitmap bitmap(width, height);
    for (uint32_t& pixel : bitmap.pixels) {
        pixel = random();
        if (random() % 4 == 0) pixel &= 0x00FFFFFF;  // clear, as around most sprites
    }
    return bitmap;
}

TEST(TurningTest, ClippedAndKeptTurnedCopiesMatchSdlPixelForPixel) {
    std::mt19937 random(15);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    int drawnByUs = 0, seen = 0;
    // Ours draw on the same canvases round after round, each round a frame, so that they turn into textures left from
    // earlier rounds, larger and full of other pixels.
    Canvas byUs, kept;
    TurnedTextures ourTextures, keptTextures;
    for (int round = 0; round < 400; ++round) {
        byUs.repaint();
        kept.repaint();
        ourTextures.nextFrame();
        keptTextures.nextFrame();
        const int width = between(2, 170), height = round % 3 ? width : between(2, 170);
        const Bitmap picture = noise(width, height, random);
        DrawCall call;
        call.kind = DrawCall::Kind::Turned;
        call.blends = true;
        call.flipped = round % 5 == 0;
        const bool scaled = round % 2 == 0;
        call.from = {0, 0, width, height};
        if (round % 7 == 0) call.from = {width / 4, height / 3, std::max(1, width / 2), std::max(1, height / 2)};
        call.to = {between(-60, 250), between(-60, 250), scaled ? between(1, 200) : call.from.w,
                   scaled ? between(1, 200) : call.from.h};
        const double angles[] = {std::uniform_real_distribution(-360.0, 360.0)(random),
                                 0.01 * between(-100, 100),
                                 180 + 0.01 * between(-100, 100),
                                 90.5,
                                 -270.25,
                                 45};
        call.angle = angles[round % std::size(angles)];
        const uint32_t colors[] = {0xFFFFFFFF, 0x30FFFFFF, 0x07FFFFFF, static_cast<uint32_t>(random()) | 0x01000000};
        call.color = colors[round % std::size(colors)];
        // Mostly a clip that cuts through the turned copy, as a changed area does.
        const PixelRect clip = round % 4 == 0
                                   ? PixelRect{0, 0, kSide, kSide}
                                   : PixelRect{call.to.x + between(-60, call.to.w), call.to.y + between(-60, call.to.h),
                                               between(1, 150), between(1, 150)}
                                         .intersection({0, 0, kSide, kSide});
        SCOPED_TRACE(testing::Message() << "round " << round << ": " << width << "x" << height << " to " << call.to.x
                                        << "," << call.to.y << " " << call.to.w << "x" << call.to.h << " by "
                                        << call.angle << (call.flipped ? " upside down" : ""));

        const SDL_Rect sdlClip{clip.x, clip.y, clip.w, clip.h};
        Canvas bySdl;
        SDL_Texture* texture =
            SDL_CreateTexture(bySdl.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
        SDL_UpdateTexture(texture, nullptr, picture.pixels.data(), width * 4);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_SetTextureColorMod(texture, Uint8(call.color >> 16), Uint8(call.color >> 8), Uint8(call.color));
        SDL_SetTextureAlphaMod(texture, Uint8(call.color >> 24));
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        const SDL_Rect from{call.from.x, call.from.y, call.from.w, call.from.h};
        const SDL_Rect to{call.to.x, call.to.y, call.to.w, call.to.h};
        SDL_RenderSetClipRect(bySdl.renderer, &sdlClip);
        SDL_RenderCopyEx(bySdl.renderer, texture, &from, &to, call.angle, nullptr,
                         call.flipped ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        SDL_DestroyTexture(texture);

        SDL_RenderSetClipRect(byUs.renderer, &sdlClip);
        const bool drawn = drawTurnedCall(byUs.renderer, picture, call, clip, ourTextures);
        EXPECT_EQ(drawn, std::abs(call.angle / 90 - std::round(call.angle / 90)) > 0);
        drawnByUs += drawn;
        if (drawn) {
            EXPECT_EQ(bySdl.picture(), byUs.picture());
            seen += bySdl.picture() != Canvas().picture();
            // Turned whole beforehand and laid down under the clip, as a picture kept from an earlier frame is.
            SDL_RenderSetClipRect(kept.renderer, &sdlClip);
            const PixelRect box = *turnedBox(call.to, call.angle);
            std::shared_ptr<SDL_Texture> turned = turnedTexture(kept.renderer, picture, call, box, keptTextures);
            drawTurned(kept.renderer, turned.get(), call, box);
            EXPECT_EQ(bySdl.picture(), kept.picture());
            keptTextures.giveBack(std::move(turned));
        }
    }
    EXPECT_GT(drawnByUs, 300);
    EXPECT_GT(seen, 250);  // most rounds leave pixels to compare
}

TEST(TurningTest, TheBoxIsWhatSdlCoversAndQuarterTurnsAreLeftToSdl) {
    EXPECT_EQ(turnedBox({10, 20, 100, 50}, 90), std::nullopt);
    EXPECT_EQ(turnedBox({10, 20, 100, 50}, -180), std::nullopt);
    const std::optional<PixelRect> box = turnedBox({10, 20, 100, 50}, 30);
    ASSERT_TRUE(box);
    // The corners' pixel centres turned by 30 degrees about (60, 45) reach from (4.9, -1) to (115.1, 91), rounded out.
    EXPECT_EQ(*box, (PixelRect{4, -1, 112, 92}));
}

}  // namespace
