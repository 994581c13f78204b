// A node that throws small sprites out of its rectangle: one burst when it plays, a steady stream, or both.
#pragma once

#include <random>

#include "engine/Node.h"

class Particles : public Node {
public:
    int burstCount = 0;
    float rate = 0;  // a second
    Color startColor;

    // Starts over; the burst leaves in the next frame, so it can still be set up in this one.
    void play();
    // The particles that are under way live on.
    void stop() { _playing = false; }
    int count() const { return static_cast<int>(_particles.size()); }

    void configure(const Attributes& attributes) override;

protected:
    void advance(float seconds) override;
    void draw(Painter& painter, const Rect& rect) override;
    void onHidden() override;

private:
    struct Particle {
        const Sprite* sprite;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        float life;
        float age = 0;
    };

    void emit(int count);
    void move(float seconds);
    float within(Vec2 range);

    // Decoration has a generator of its own, so that it never disturbs the draws of the rules.
    static inline std::minstd_rand _generator;

    std::vector<Particle> _particles;
    std::vector<const Sprite*> _sprites;
    std::vector<Color> _colors;
    // Ranges, from x to y.
    Vec2 _life;
    Vec2 _speed;
    Vec2 _direction;
    Vec2 _size;
    Vec2 _spin;
    float _gravity = 0;
    float _endScale = 1;
    float _duration = 0;
    float _warmUp = 0;
    bool _autoplay = true;
    bool _once = false;

    bool _playing = false;
    bool _burstDue = false;
    float _elapsed = 0;
    float _owed = 0;
};
