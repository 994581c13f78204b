// The options that replace or copy the whole game: starting over, and export and import by clipboard or by file.
#pragma once

#include "engine/Component.h"

class SaveTransfer : public Component {
public:
    using Component::Component;

    // Called when the player has confirmed that the running game is to be replaced.
    std::function<void()> onReplacing;

    static std::string LocalFile();

    void askToStartOver();
    void GameDeleteDataEvent(bool save);
    void exportToClipboard();
    void importFromClipboard();
    void SaveLocal();
    void ReadLocal();
    void OnEventReadLocal(const std::string& saveText, int64_t importCount);

private:
    // Tells the player why when it fails; `unreadable` is the box for a text that is no save.
    bool import(const std::string& saveText, const char* unreadable);
};
