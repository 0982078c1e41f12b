/*
 * Gives the physics tests their common parts: a listener that records notices, and a fixture that
 * makes boxes, triggers, moving bodies and mesh strips. The makers return references to what they
 * added, so a test can chain further changes. Launch works on a node that exists already, so
 * colliders can be put on it or below it first.
 */
#pragma once

#include "engine/physics/contacts.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace engine {

/// Writes down the notices of its node.
struct Recorder : Component, ContactListener {
    void OnTriggerEnter(Collider& other) override { log.push_back("enter " + other.GetNode().Name()); }
    // Only counted, so that the log stays the same whatever the number of steps a contact lasts.
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { log.push_back("exit " + other.GetNode().Name()); }
    void OnCollisionEnter(const Collision& collision) override {
        log.push_back("hit " + collision.node.Name());
        // Normal and velocity are those of the latest collision; earlier ones are overwritten.
        normal = collision.normal;
        relativeVelocity = collision.relativeVelocity;
    }

    std::vector<std::string> log;
    int stays = 0;
    Vec3 normal;
    Vec3 relativeVelocity;
};

class PhysicsTest : public EngineTest {
protected:
    static Node& Box(std::string name, Vec3 position, Vec3 size = kOne, std::string_view layer = "Default") {
        Node& node = Node::Create(std::move(name));
        node.SetPosition(position);
        node.SetLayer(Layers::Named(layer));
        // The size goes to the collider, not to the node's scale, so children attached later are
        // not stretched.
        node.Add<BoxCollider>().SetSize(size);
        return node;
    }
    static Node& Trigger(std::string name, Vec3 position, Vec3 size = kOne, std::string_view layer = "Default") {
        Node& node = Box(std::move(name), position, size, layer);
        node.Get<Collider>()->SetTrigger(true);
        return node;
    }
    /// Makes the node a body that flies straight.
    static RigidBody& Launch(Node& node, Vec3 velocity) {
        RigidBody& body = node.Add<RigidBody>();
        body.useGravity = false;
        body.SetVelocity(velocity);
        return body;
    }
    /// A flat strip 20 wide from z 0 on, of `count` quads that are each `length` long.
    static Node& MeshStrip(int count, float length) {
        auto mesh = std::make_shared<Mesh>();
        for (int i = 0; i <= count; ++i)
            for (const float x : {-10.f, 10.f}) mesh->vertices.push_back({{x, 0, static_cast<float>(i) * length}});
        // Two vertices make a row, so i steps from row to row and the last row starts no quad: 2
        // quads have 6 vertices and i takes 0 and 2. This winding faces both triangles up.
        for (uint32_t i = 0; i + 2 < mesh->vertices.size(); i += 2)
            mesh->indices.insert(mesh->indices.end(), {i, i + 2, i + 1, i + 1, i + 2, i + 3});
        mesh->RecalculateBounds();
        Node& node = Node::Create("Strip");
        node.Add<MeshRenderer>().mesh = mesh;
        // The collider is handed no mesh here; the renderer that holds it is already on the node.
        node.Add<MeshCollider>();
        return node;
    }
};

}  // namespace engine
