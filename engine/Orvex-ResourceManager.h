// Orvex::ResourceManager: a registry of loaded resources by category and
// name, both ordered by name. It owns what is registered and deletes a
// resource when it is released. Nothing in the game uses it.
// Depends on Orvex::Resource (Orvex-Texture.h). Main thread only.
#pragma once

#include <map>
#include <string>

#include "Orvex-Texture.h"

namespace Orvex {

class ResourceManager {
public:
    using CategoryMap = std::map<std::string, Resource*>;

    ResourceManager() = default;
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;
    ~ResourceManager();

    // A name already registered in the category keeps its old resource (the
    // new one is then not taken over and stays the caller's).
    void internalAddResource(Resource* resource, std::string name, std::string category);
    CategoryMap* getCategoryMapPointerWithName(std::string category);
    Resource* getResourceInMapPointerWithName(CategoryMap* map, std::string name);
    Resource* getResourceWithName(std::string name, std::string category);
    bool categoryExists(std::string category);
    void releaseResourceInCategoryWithName(std::string name, std::string category);
    void releaseAllResourcesInCategoryWithName(std::string category);
    void releaseAllResources();

private:
    std::map<std::string, CategoryMap*> categories;
};

}  // namespace Orvex
