// The layer above the tabs and the mini-games on which the bag window opens.
#pragma once

#include "engine/Component.h"

class PackageCanvasControl : public Component {
public:
    using Component::Component;
    static inline Handle<PackageCanvasControl> Instance;

    void openPackage();

private:
    void onCreate() override { Instance = this; }
    void onLateUpdate(float) override;

    const Template& gameObject_Package = Layouts::named("GameObject_Package");
};
