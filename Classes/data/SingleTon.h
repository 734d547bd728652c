// Gives a class its one instance, made on first use: `class GameData : public SingleTon<GameData>`.
// The instance outlives the engine's shut-down and is never destroyed.
#pragma once

#include "engine/core/Object.h"

template <class T>
class SingleTon {
public:
    SingleTon(const SingleTon&) = delete;
    SingleTon& operator=(const SingleTon&) = delete;
    virtual ~SingleTon() = default;

    static T* getInstance() { return &engine::immortal<T>(); }

protected:
    SingleTon() = default;
};
