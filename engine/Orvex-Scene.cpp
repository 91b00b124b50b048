// Orvex::Scene base operations: they only say they were not overridden.
#include "Orvex-Scene.h"

#include <cstdio>

namespace Orvex {

void Scene::begin() {
    std::puts("Scene::start() -- This method should be overridden by a child class.");
}

void Scene::end() {
    std::puts("Scene::end() -- This method should be overridden by a child class.");
}

void Scene::onClose() {
    std::puts("Scene::onClose() -- This method should be overridden by a child class.");
}

}  // namespace Orvex
