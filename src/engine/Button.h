// Images that answer a finger: a button sinks when pressed, goes pale when it cannot be used and shakes its head when
// tapped then; a toggle is a button that is on or off.
#pragma once

#include "engine/Image.h"

class Text;

class Button : public Image {
public:
    Button() { blocks = true; }

    // An unusable button still stops fingers, but calls nothing: it shakes and tells `onRefused`.
    void setInteractable(bool interactable);
    bool isInteractable() const { return _interactable; }
    // The caption that label="..." gave it, or null.
    Text* label() const { return _label; }

    void configure(const Attributes& attributes) override;

    // Told of every tap on an unusable button, so that the game can answer it with a sound.
    static inline std::function<void()> onRefused;

protected:
    // A colour for the face and one for the caption; either may be left as it is.
    struct Look {
        std::optional<Color> face;
        std::optional<Color> caption;
    };

    static Look readLook(const Attributes& attributes, const std::string& prefix);
    virtual Look look() const { return _interactable ? Look{} : _disabled; }
    void refreshCaption();

    void advance(float seconds) override;
    void draw(Painter& painter, const Rect& rect) override;
    Pose currentPose() const override;
    bool covers(Vec2 point) const override;
    void onHidden() override;
    void press(const PointerEvent& event) override;
    void release(const PointerEvent& event) override;
    void click(const PointerEvent& event) override;

private:
    Text* _label = nullptr;
    Color _captionColor;
    Look _disabled;
    bool _interactable = true;
    bool _sinks = true;
    bool _held = false;
    float _depth = 0;
    float _shaking = 0;
};

// Its children named "on" and "off" show in that state. Of the toggles of one group under one parent, at most one is
// on, and a tap does not turn that one off.
class Toggle : public Button {
public:
    std::function<void(bool on)> onChange;

    bool isOn() const { return _on; }
    void setOn(bool on) { change(on, true); }
    void setOnSilently(bool on) { change(on, false); }

    void configure(const Attributes& attributes) override;

protected:
    Look look() const override { return _on && isInteractable() ? _onLook : Button::look(); }
    void click(const PointerEvent& event) override;

private:
    void change(bool on, bool tell);
    void showState();

    std::string _group;
    Look _onLook;
    bool _on = false;
};
