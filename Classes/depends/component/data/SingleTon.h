// Gives a class its one instance, which is built on first use and destroyed when the process ends.
#pragma once

template <class T>
class SingleTon {
public:
    static T* getInstance() {
        static T instance;
        return &instance;
    }

    SingleTon(const SingleTon&) = delete;
    SingleTon& operator=(const SingleTon&) = delete;
    virtual ~SingleTon() = default;

protected:
    SingleTon() = default;
};
