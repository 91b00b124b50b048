// Test support for the room scene: a room begun without a room file (or from
// bytes written into a temporary game folder), a Game controller, and an
// entity that records its events into a shared log and can run a scripted
// action in any of them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Entity.h"
#include "Game.h"
#include "GameGlobals.h"
#include "scQuorlsRoom.h"

namespace roomtest {

struct EventLog {
    std::vector<std::string> lines;
    int destructions = 0;
    std::string joined() const {
        std::string all;
        for (const std::string& line : lines) all += (all.empty() ? "" : " ") + line;
        return all;
    }
};

class Recorder : public Entity {
public:
    Recorder(RoomScene* room, std::string name, int recorderDepth, EventLog* log,
             unsigned short recorderKind = 1000)
        : Entity(room), name(std::move(name)), log(log) {
        depth = recorderDepth;
        kind = recorderKind;
    }
    ~Recorder() override { ++log->destructions; }

    void ev_create() override { record("create", onCreate); }
    void ev_beginstep() override { record("begin", onBeginStep); }
    void ev_step() override { record("step", onStep); }
    void ev_endstep() override { record("end", onEndStep); }
    void ev_draw() override { record("draw", onDraw); }
    void ev_destroy() override { record("destroy", nullptr); }

    std::string name;
    EventLog* log;
    std::function<void()> onCreate, onBeginStep, onStep, onEndStep, onDraw;

private:
    void record(const char* event, const std::function<void()>& action) {
        log->lines.push_back(name + "." + event);
        if (action) action();
    }
};

// A begun room without a room file, current for instance_create, with a
// fresh Game controller. Deletes the room (through end) when it goes.
class RoomFixture {
public:
    RoomFixture() {
        game = &controller;
        scene = new scQuorlsRoom(nullptr);
        scene->setID(4000);  // no name, no file
        scene->begin();
    }
    ~RoomFixture() {
        scene->end();
        delete scene;
        __quorlsroom = nullptr;
        game = nullptr;
    }
    Recorder* add(const std::string& name, int depth, unsigned short kind = 1000) {
        return static_cast<Recorder*>(
            instance_create(0.0f, 0.0f, new Recorder(scene, name, depth, &log, kind)));
    }
    std::vector<std::string> order() const {
        std::vector<std::string> names;
        for (Entity* e = scene->head; e; e = e->next) {
            auto* r = dynamic_cast<Recorder*>(e);
            names.push_back(r ? r->name : "?");
        }
        return names;
    }

    Game controller;
    scQuorlsRoom* scene;
    EventLog log;
};

}  // namespace roomtest
