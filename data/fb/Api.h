#pragma once

// The one place that includes Firebird's C++ interface.
#include <firebird/Interface.h>

#include "Error.h"

namespace fb {

Firebird::IMaster* master();

// Runs a Firebird call with a throwing status wrapper and converts its failure into fb::Error.
template <typename F> auto call(F&& f)
{
    Firebird::ThrowStatusWrapper status(master()->getStatus());
    struct Disposer
    {
        Firebird::ThrowStatusWrapper& s;
        ~Disposer() { s.dispose(); }
    } disposer{status};
    try {
        return f(&status);
    } catch (const Firebird::FbException& e) {
        throw Error::fromStatus(e.getStatus());
    }
}

} // namespace fb
