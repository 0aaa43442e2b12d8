// Headers that nearly every source needs and that never change.
#pragma once

#include <algorithm>
#include <chrono>
#include <coroutine>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include <fmt/core.h>
#include <glm/glm.hpp>
