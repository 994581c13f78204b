// One run of the game, from the splash scene to the last save. It needs no window.
#pragma once

#include "config/ConfigObject.h"
#include "engine/Stage.h"
#include "platform/DataFolderLock.h"

class Application {
public:
    // Throws std::runtime_error when the data folder is in use, or when a table or a layout is broken.
    Application();
    ~Application();

    Stage& stage() { return _stage; }

private:
    DataFolderLock _lock;
    ConfigObject _tables;
    Stage _stage;
};
