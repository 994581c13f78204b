// The catcher below the home screen's scene, which clears away the coins that fall into it.
#include "engine/Physics.h"

namespace {

class HomePanelBottom : public Component {
public:
    using Component::Component;

private:
    void onCreate() override {
        findComponent<Body>()->onEnter = [](Node& other) {
            if (other.tag == "dropcoin") other.destroy();
        };
    }
};

}  // namespace

REGISTER_COMPONENT(HomePanelBottom);
