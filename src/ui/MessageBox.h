// The way to the game's one modal notice. A new notice replaces the one that is open.
#pragma once

#include <functional>
#include <string>

enum MB_Staus { MB_OK, MB_Cancel, MB_AD };

class MessageBox {
public:
    // Called after the box has closed. A screen wraps it in `guarded`, since the box can outlive the screen.
    using Answer = std::function<void(MB_Staus)>;

    // Whoever owns the box on the screen.
    class Host {
    public:
        virtual void Show(int code, const std::string& text, Answer ua) = 0;

    protected:
        ~Host() = default;
    };
    static inline Host* host = nullptr;

    static void ShowOK(const std::string& text, Answer ua = {}) { show(0, text, std::move(ua)); }
    static void ShowOKCancel(const std::string& text, Answer ua = {}) { show(1, text, std::move(ua)); }
    static void ShowAD(const std::string& text, Answer ua = {}) { show(2, text, std::move(ua)); }
    // OK and cancel, where OK destroys something that cannot be had back; its button says so by its look.
    static void ShowDestructive(const std::string& text, Answer ua = {}) { show(3, text, std::move(ua)); }

private:
    static void show(int code, const std::string& text, Answer ua) {
        if (host) host->Show(code, text, std::move(ua));
    }
};
