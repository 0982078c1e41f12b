/*
 * Turns JSON templates into nodes with components. Include opens a file and Apply puts the keys of
 * one node into effect, which can lead to further files, models, children and changes to nodes
 * made before. Components are attached on the way, but their fields wait in mPending until the
 * whole tree stands, since they may refer to nodes made later. The component types come from a
 * table of factories that RegisterComponent fills, so a type has to be registered before a
 * template that uses it is built.
 */
#include "engine/scene/templates.h"

#include <list>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/render/model.h"
#include "engine/scene/fields.h"
#include "engine/scene/layers.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {

// Made on the first call, so registering works even from the initialisers of other static objects,
// whatever their order.
std::map<std::string, Component::Factory, std::less<>>& Factories() {
    static std::map<std::string, Component::Factory, std::less<>> factories;
    return factories;
}

// Gives "victory" for "Effect/ITO/victory". Without a slash, npos + 1 wraps around to 0 and the
// whole path is returned.
std::string_view LastName(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

/// The keys of one node in a template. The nested ones stay unread until the builder gets to them.
struct NodeKeys {
    // Points into the JSON document and copies nothing, so the document must outlive it.
    struct Nested {
        const Json* json = nullptr;
        friend void Transfer(const Field& field, Nested& nested) { nested.json = &field.Source(); }
    };
    // Takes a vector or a single number for all axes: 2 becomes (2, 2, 2).
    struct Scale {
        Vec3 value;
        friend void Transfer(const Field& field, Scale& scale) {
            if (!field.IsNumber()) return Transfer(field, scale.value);
            Transfer(field, scale.value.x);
            scale.value = Vec3(scale.value.x);
        }
    };

    // A key that is absent stays empty and leaves the node as it is. That matters because Apply
    // also runs on nodes that another template has already set up.
    std::optional<std::string> include, model, name, layer;
    std::optional<bool> active;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    std::optional<Scale> scale;
    Nested components, nodes;
    std::vector<Nested> children;

    void Describe(Fields& fields) {
        fields("template", include);
        fields("model", model);
        fields("name", name);
        fields("layer", layer);
        fields("active", active);
        fields("position", position);
        fields("rotation", rotation);
        fields("scale", scale);
        fields("components", components);
        fields("nodes", nodes);
        fields("children", children);
    }
};

}  // namespace

/// Builds a template in three passes: nodes and bare components, then fields (which may point anywhere), then hooks.
class TemplateBuilder {
public:
    static Node& Build(std::string_view path, Ref<Node> parent) {
        Node& root = Node::Create("", parent);
        try {
            TemplateBuilder builder;
            builder.Include(path, root);
            // Fields are filled in the order they were queued, so for a component set up twice the
            // later values win.
            for (const PendingFields& pending : builder.mPending) Fill(pending);
        } catch (...) {
            root.DestroyNow();
            throw;
        }
        // The builder is gone by now, along with its pointers into the documents.
        root.CreateComponents();
        return root;
    }

private:
    /// One use of one file.
    struct Source {
        std::string path;
        // Keeps the JSON alive for the raw pointers in PendingFields, even if the cache lets go of
        // it.
        std::shared_ptr<const Json> document;
        // The node that this use of the file was applied to.
        Node* root;
    };
    struct PendingFields {
        Component* component;
        std::string_view type;
        const Json* fields;
        const Source* source;
    };

    static std::string Where(const Source& source, const Node& node) {
        return fmt::format("{}.json, node \"{}\"", source.path, node.Name());
    }

    void Include(std::string_view path, Node& node) {
        // Only files still being read count. Using one template twice side by side is fine, while
        // A including B including A is an error.
        if (std::ranges::find(mOpenFiles, path) != mOpenFiles.end()) throw Error("{}.json includes itself", path);
        const Source& source = mSources.emplace_back(std::string(path), Resources::LoadJson(path), &node);
        // The view is of the string in mSources and not of the parameter, whose text belongs to
        // the caller.
        mOpenFiles.push_back(source.path);
        // The file name is the default, which a "name" key in the file replaces in Apply.
        node.SetName(std::string(LastName(path)));
        Apply(*source.document, node, source);
        mOpenFiles.pop_back();
    }

    void Apply(const Json& json, Node& node, const Source& source) {
        // The place is worked out when an error asks for it, and so shows the name the node has by
        // then.
        const FieldContext context{.where = [&] { return Where(source, node); }};
        const Field field(json, context);
        // The name comes first, for the sake of the errors that the other keys may give.
        if (const auto name = field.Member("name")) Transfer(*name, node.mName);
        NodeKeys keys;
        Transfer(field, keys);

        // Passes an error from a step on through the key that led to it, so a failure deep inside
        // nested templates is reported by way of each file.
        const auto naming = [&](std::string_view key, const auto& step) {
            try {
                step();
            } catch (const Error& error) {
                field.Member(key)->Fail(error.what());
            }
        };
        // Include renames the node, so its name is saved here and put back below. A node "Boss"
        // that includes "Units/Orc" stays "Boss", and without a name it takes the one the included
        // file gives.
        const std::string ownName = node.Name();
        if (keys.include) naming("template", [&] { Include(*keys.include, node); });
        if (keys.model) naming("model", [&] { AddModel(Resources::Load<Model>(*keys.model)->root, node); });
        if (keys.layer) naming("layer", [&] { node.SetLayer(Layers::Named(*keys.layer)); });
        if (!ownName.empty())
            node.SetName(ownName);
        else if (keys.model && !keys.include)
            node.SetName(std::string(LastName(*keys.model)));

        // These come after the include, so that the values here override those of the included
        // template.
        if (keys.active) node.SetActive(*keys.active);
        if (keys.position) node.SetLocalPosition(*keys.position);
        if (keys.rotation) node.SetLocalRotation(*keys.rotation);
        if (keys.scale) node.SetLocalScale(keys.scale->value);
        if (const auto components = field.Member("components")) AddComponents(*components, node, source);
        // Comes before the children are made, so "nodes" reaches what the template and the model
        // brought in, but not the children listed beside it.
        if (const auto nodes = field.Member("nodes")) ChangeNodes(*nodes, node, source);
        for (const NodeKeys::Nested& child : keys.children) Apply(*child.json, Node::Create("", node), source);
    }

    void ChangeNodes(const Field& changes, const Node& node, const Source& source) {
        for (const std::string_view path : changes.Keys()) {
            const Field change = *changes.Member(path);
            const Ref<Node> target = node.FindPath(path);
            if (!target) change.Fail("there is no such node");
            // Passes on the source of this file and not the one that made the node, so component
            // fields given here are filled with this file's root as their scope.
            Apply(change.Source(), *target, source);
        }
    }

    void AddComponents(const Field& components, Node& node, const Source& source) {
        for (const std::string_view type : components.Keys()) {
            const Field entry = *components.Member(type);
            const auto factory = Factories().find(type);
            if (factory == Factories().end()) entry.Fail("there is no such component");

            // Each element of an array attaches one more component, even if the node already has
            // some of that type.
            if (entry.Source().is_array()) {
                for (const Json& fields : entry.Source())
                    mPending.push_back({&node.Attach(factory->second), type, &fields, &source});
                continue;
            }
            // A single object changes what is there: its fields go to every component of the type,
            // and one is attached only if there is none. This is how a file overrides component
            // fields of a template it includes.
            const auto sameType = [&](const auto& component) { return component->mFactory == factory->second; };
            if (std::ranges::none_of(node.mComponents, sameType)) node.Attach(factory->second);
            for (const auto& component : node.mComponents)
                if (sameType(component)) mPending.push_back({component.get(), type, &entry.Source(), &source});
        }
    }

    // Makes one renderer per surface, and a node for each child part. Only the child parts bring
    // their local transform; the node passed in first keeps its own.
    static void AddModel(const Model::Part& part, Node& node) {
        for (const Model::Surface& surface : part.surfaces) {
            auto& renderer = static_cast<MeshRenderer&>(node.Attach(&MakeComponent<MeshRenderer>));
            renderer.mesh = surface.mesh;
            renderer.material = surface.material;
        }
        for (const Model::Part& childPart : part.children) {
            Node& child = Node::Create(childPart.name, node);
            child.SetLocal(childPart.local);
            AddModel(childPart, child);
        }
    }

    static void Fill(const PendingFields& pending) {
        Node& node = pending.component->GetNode();
        // A template used twice has a Source for each use, so its components get different scopes
        // although they share the same JSON.
        const FieldContext context{
            .where = [&] { return fmt::format("{}, component {}", Where(*pending.source, node), pending.type); },
            .self = &node,
            .scope = pending.source->root};
        const Field field(*pending.fields, context);
        Fields fields(field);
        // Read through the same Fields as the component's own keys, so that it counts as known.
        // RejectUnknown has to come last, when every key has been named.
        fields("enabled", pending.component->mEnabled);
        pending.component->Describe(fields);
        fields.RejectUnknown();
    }

    // A list, because references and pointers to its elements are held while nested includes add
    // more. A vector would move them as it grows.
    std::list<Source> mSources;
    std::vector<std::string_view> mOpenFiles;
    std::vector<PendingFields> mPending;
};

Node& Instantiate(std::string_view path, Ref<Node> parent) {
    return TemplateBuilder::Build(path, parent);
}

void RegisterComponent(std::string name, Component::Factory factory) {
    // Registering a name again replaces its factory.
    Factories()[std::move(name)] = factory;
}

}  // namespace engine
