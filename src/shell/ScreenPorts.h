// What the shell asks of screens, which stand above it. A screen's component implements its port, and the shell finds
// it on the root of the screen's template.
#pragma once

struct ConfigHonorItem;

class HomeScreenPort {
public:
    virtual void calculateADMaxTime() = 0;
    virtual void InitBubbles() = 0;
    virtual void SwitchLayerHome(int layer) = 0;

protected:
    ~HomeScreenPort() = default;
};

class HonorScreenPort {
public:
    virtual void TransferStatus() = 0;

protected:
    ~HonorScreenPort() = default;
};

class HonorToastPort {
public:
    virtual void announce(const ConfigHonorItem& honor) = 0;

protected:
    ~HonorToastPort() = default;
};
