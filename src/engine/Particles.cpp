/*
 * Makes, moves and draws short-lived sprites that fly out of the node's rectangle. play() only
 * marks a burst as due; the next advance() runs the warm-up, emits the burst and then moves
 * everything by one step. move() also turns the rate into new particles, and it removes those
 * whose age has reached their life before draw() divides by it. The random generator is static, so
 * all nodes of this class draw from one sequence.
 */
#include "engine/Particles.h"

#include <utility>

#include "engine/Painter.h"
#include "engine/Sprites.h"

namespace {

constexpr size_t kMaxParticles = 400;
constexpr float kLongestStep = 0.1f;
// Shares of a particle's life.
constexpr float kFadeIn = 0.08f;
constexpr float kFadeOut = 0.35f;

}  // namespace

void Particles::configure(const Attributes& attributes) {
    Node::configure(attributes);
    for (const std::string& word : attributes.words("sprites")) _sprites.push_back(attributes.toSprite(word));
    if (_sprites.empty()) attributes.fail("particles need \"sprites\"");
    for (const std::string& word : attributes.words("colors")) _colors.push_back(attributes.toColor(word));
    // One default color stands in when none is given, because emit() takes a remainder by the
    // number of colors.
    if (_colors.empty()) _colors.emplace_back();
    burstCount = attributes.integer("burst");
    rate = attributes.number("rate");
    _life = attributes.pair("life", {1, 1});
    _speed = attributes.pair("speed");
    _direction = attributes.pair("direction", {0, 360});
    _size = attributes.pair("size", {40, 40});
    _spin = attributes.pair("spin");
    _gravity = attributes.number("gravity");
    _endScale = attributes.number("end-scale", 1);
    _duration = attributes.number("duration");
    _warmUp = std::min(attributes.number("warm-up"), 30.f);
    _autoplay = attributes.flag("autoplay", true);
    _once = attributes.flag("once");
    if (_autoplay) play();
}

void Particles::play() {
    _playing = _burstDue = true;
    _elapsed = 0;
}

void Particles::onHidden() {
    _particles.clear();
    _autoplay ? play() : stop();
    if (_once) destroy();
}

float Particles::within(Vec2 range) {
    return std::lerp(range.x, range.y, _generator() / float(_generator.max()));
}

void Particles::emit(int count) {
    const Rect area = rect();
    for (; count > 0 && _particles.size() < kMaxParticles; --count) {
        const Color own = _colors[_generator() % _colors.size()];
        const float spin = within(_spin);
        _particles.push_back({_sprites[_generator() % _sprites.size()],
                              {own.r * startColor.r, own.g * startColor.g, own.b * startColor.b, own.a * startColor.a},
                              {within({area.min.x, area.max.x}), within({area.min.y, area.max.y})},
                              Vec2::fromAngle(within(_direction)) * within(_speed),
                              within(_size),
                              spin == 0 ? 0 : within({0, 360}),
                              spin,
                              within(_life)});
    }
}

void Particles::advance(float seconds) {
    if (_playing && std::exchange(_burstDue, false)) {
        // The warm-up fills the air with the stream as if it had been running for a while; the
        // burst comes after it and so is not aged by it.
        for (float warmed = 0; warmed < _warmUp; warmed += kLongestStep) move(kLongestStep);
        emit(burstCount);
    }
    move(std::min(seconds, kLongestStep));
    if (rate <= 0 || (_duration > 0 && _elapsed >= _duration)) stop();
    if (_once && !_playing && _particles.empty()) destroy();
}

void Particles::move(float seconds) {
    _elapsed += seconds;
    // The fraction of a particle is carried over: at a rate of 25, a step of 0.1 makes 2.5, of
    // which 2 leave now and 0.5 waits. Those beyond the limit in emit() are dropped, not owed.
    if (_playing) _owed += rate * seconds;
    emit(static_cast<int>(_owed));
    _owed -= std::floor(_owed);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity.y -= _gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::draw(Painter& painter, const Rect&) {
    const float largest = std::max(_size.x, _size.y);
    for (const Particle& particle : _particles) {
        const float spent = particle.age / particle.life;
        // The picture is prepared at the largest size of the range, so that particles of every
        // size ask for the same one and differ only in the factor. With sizes 20 to 40 and an end
        // scale of 0.5, a particle of 20 has the factor 0.5 * 0.75 = 0.375 halfway through its
        // life.
        const Vec2 size =
            particle.sprite->size * (largest / std::max(particle.sprite->size.x, particle.sprite->size.y));
        const float factor = particle.size / largest * std::lerp(1.f, _endScale, spent);
        const Painter::Layer layer(painter, Transform::of(particle.position, particle.rotation, {factor, factor}),
                                   {1, 1}, std::min(spent / kFadeIn, (1 - spent) / kFadeOut));
        painter.drawTexture(painter.textureOf(*particle.sprite, size), Rect::around({}, size), particle.color);
    }
}
