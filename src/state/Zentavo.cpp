#include "state/Zentavo.h"

std::map<std::string, HugeInt> Zentavo::_mapBigInteger;

// The tables are not known yet, so neither this nor the reset may use them.
Zentavo::Zentavo() {
    Reset(false);
}

Zentavo::~Zentavo() = default;

// The state is never destroyed, so that whatever ends with the process can still reach it.
Zentavo& Zentavo::create() {
    instance = new Zentavo;
    instance->init();
    return *instance;
}

Zentavo& Zentavo::StartFresh() {
    if (!instance) return create();
    instance->~Zentavo();
    new (instance) Zentavo;
    instance->init();
    return *instance;
}

void Zentavo::init() {
    EvolutionHouseCheap = 0;
    mapExchange.clear();
    for (unsigned i = 0; i < name_k.size(); ++i) _mapBigInteger[std::string(name_k[i])] = HugeInt::Pow(10000, i);
}

void Zentavo::setListener(GameListener* listener) {
    _listener = listener ? listener : &_headless;
}
