#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace parlivo::test {

// Sets or unsets environment variables for one test and puts the old values
// back, last change first.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment()
    {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->value)
                ::setenv(it->name.c_str(), it->value->c_str(), 1);
            else
                ::unsetenv(it->name.c_str());
        }
    }

    void set(const std::string& name, const std::string& value)
    {
        save(name);
        ::setenv(name.c_str(), value.c_str(), 1);
    }

    void unset(const std::string& name)
    {
        save(name);
        ::unsetenv(name.c_str());
    }

private:
    void save(const std::string& name)
    {
        const char* value = std::getenv(name.c_str());
        saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }

    struct Saved {
        std::string name;
        std::optional<std::string> value;
    };
    std::vector<Saved> saved_;
};

} // namespace parlivo::test
