#include "shell/PackageCanvasControl.h"

#include "shell/AudioManager.h"

REGISTER_COMPONENT(PackageCanvasControl);

void PackageCanvasControl::openPackage() {
    // Two fingers on the bag's button in one frame open it once.
    if (node.childCount() > 0) return;
    spawn(gameObject_Package, &node);
    playEffect("OpenPack");
}

// The bag covers the whole window, so the layers beneath it run on without being drawn.
void PackageCanvasControl::onLateUpdate(float) {
    for (Node* layer : node.parent()->children()) {
        if (layer == &node) return;
        layer->opacity = node.childCount() > 0 ? 0 : 1;
    }
}
