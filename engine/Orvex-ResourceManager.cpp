// Orvex::ResourceManager (see Orvex-ResourceManager.h).
#include "Orvex-ResourceManager.h"

#include <cstdio>

namespace Orvex {

// Frees each registered resource and then its category map, without the log lines of the release
// methods. Pointers handed out earlier by the lookup methods dangle from here on.
ResourceManager::~ResourceManager() {
    for (auto& category : categories) {
        // The maps hold raw pointers, so destroying a map frees no resource; the entries have to
        // go first.
        for (auto& entry : *category.second) delete entry.second;
        delete category.second;
    }
}

// Creates the category on its first use, so callers need not set one up. Once the name is taken
// in, the resource is deleted by a release method or by the destructor.
void ResourceManager::internalAddResource(Resource* resource, std::string name,
                                          std::string category) {
    CategoryMap* map = getCategoryMapPointerWithName(category);
    if (!map) {
        map = new CategoryMap;
        categories[category] = map;
        std::printf("ResourceManager::internalLoad() -- The category \"%s\" was created.\n",
                    category.c_str());
    }
    // The result of emplace is not passed on. A caller finds out whether its resource was taken by
    // looking the name up and comparing pointers.
    map->emplace(name, resource);
}

// Uses find rather than operator[], which would insert a null map for an unknown name. The
// returned map still belongs to the manager and is gone once the category is released.
ResourceManager::CategoryMap* ResourceManager::getCategoryMapPointerWithName(std::string category) {
    auto it = categories.find(category);
    return it == categories.end() ? nullptr : it->second;
}

// Accepts a null map, so the result of getCategoryMapPointerWithName can be passed straight in.
Resource* ResourceManager::getResourceInMapPointerWithName(CategoryMap* map, std::string name) {
    if (!map) return nullptr;
    auto it = map->find(name);
    return it == map->end() ? nullptr : it->second;
}

// Looks up the category, then the name, and logs which of the two was missing. The resource stays
// owned by the manager: callers must not delete it or keep it past its release.
Resource* ResourceManager::getResourceWithName(std::string name, std::string category) {
    CategoryMap* map = getCategoryMapPointerWithName(category);
    if (!map) {
        std::printf(
            "ResourceManager::getResourceWithName() -- No category with the name \"%s\" exists.\n",
            category.c_str());
        return nullptr;
    }
    Resource* resource = getResourceInMapPointerWithName(map, name);
    if (!resource)
        std::printf(
            "ResourceManager::getResourceWithName() -- No resource with the name \"%s\" exists in "
            "the category \"%s\".\n",
            name.c_str(), category.c_str());
    return resource;
}

bool ResourceManager::categoryExists(std::string category) {
    return categories.count(category) != 0;
}

// Deletes one resource and its entry. The category itself stays, even when this was its last
// entry, so categoryExists still answers true.
void ResourceManager::releaseResourceInCategoryWithName(std::string name, std::string category) {
    CategoryMap* map = getCategoryMapPointerWithName(category);
    if (!map) {
        std::printf(
            "ResourceManager::releaseResourceInCategoryWithName() -- No category with the name "
            "\"%s\" exists.\n",
            category.c_str());
        return;
    }
    auto it = map->find(name);
    if (it == map->end()) {
        std::printf(
            "ResourceManager::releaseResourceInCategoryWithName() -- No resource with the name "
            "\"%s\" exists in the category \"%s\".\n",
            name.c_str(), category.c_str());
        return;
    }
    // The iterator stays valid after the delete because only the pointed-to object is gone; erase
    // then drops the entry.
    delete it->second;
    map->erase(it);
    std::printf(
        "ResourceManager::releaseResourceInCategoryWithName() -- The resource with the name \"%s\" "
        "in the category \"%s\" has been deleted.\n",
        name.c_str(), category.c_str());
}

// The name is taken by value on purpose of the last log line: releaseAllResources passes the key
// stored in the map, and that key dies with the erase below.
void ResourceManager::releaseAllResourcesInCategoryWithName(std::string category) {
    auto found = categories.find(category);
    if (found == categories.end()) {
        std::printf(
            "ResourceManager::releaseAllResourcesInCategoryWithName()) -- No category with the "
            "name "
            "\"%s\" exists.\n",
            category.c_str());
        return;
    }
    std::printf(
        "ResourceManager::releaseAllResourcesInCategoryWithName() -- Releasing all resources in "
        "category \"%s\".\n",
        category.c_str());
    CategoryMap* map = found->second;
    // After each delete only the key is read; the stale pointers disappear with the map itself.
    for (auto& entry : *map) {
        delete entry.second;
        std::printf(
            "ResourceManager::releaseAllResourcesInCategoryWithName() -- Resource \"%s\" has been "
            "released.\n",
            entry.first.c_str());
    }
    std::printf(
        "ResourceManager::releaseAllResourcesInCategoryWithName() -- All resources in category "
        "\"%s\" have been released.\n",
        category.c_str());
    delete map;
    categories.erase(found);
    std::printf(
        "ResourceManager::releaseAllResourcesInCategoryWithName() -- Category \"%s\" has been "
        "deleted.\n",
        category.c_str());
}

// Each pass removes the first category completely, so begin() is fetched afresh and the loop ends
// after as many passes as there are categories.
void ResourceManager::releaseAllResources() {
    std::printf(
        "ResourceManager::releaseAllResources() -- Releasing all resources in all categories.\n");
    while (!categories.empty()) releaseAllResourcesInCategoryWithName(categories.begin()->first);
    std::printf("ResourceManager::releaseAllResources() -- Complete.\n");
}

}  // namespace Orvex
