#pragma once

class ModuleHost;

// A module: puts its pages into the host's panels and offers what other modules use.
class Module
{
public:
    virtual ~Module() = default;
    virtual void install(ModuleHost& host) = 0;
};
