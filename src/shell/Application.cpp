/*
 * Sets the game up in a fixed order: data folder, tables, fresh state and advertising, layouts,
 * and last the first scene, which builds on all of them.
 */
#include "shell/Application.h"

#include "platform/Paths.h"
#include "shell/ADManager.h"
#include "shell/LoginCanvasControl.h"
#include "state/Zentavo.h"

Application::Application() : _lock(Paths::dataDir()), _tables(Paths::assetsDir() + "/tables") {
    if (!_lock.held()) throw std::runtime_error(_lock.error());
    Zentavo::StartFresh().config = &_tables.config;
    ADManager::StartFresh();
    LoginCanvasControl::bGameLogin = false;
    Layouts::loadFolder(Paths::assetsDir() + "/layouts");
    _stage.loadScene("SplashScene");
}

Application::~Application() {
    // Runs before the members are destroyed, so the stage quits while the tables and the folder
    // lock still exist.
    _stage.quit();
}
