/*
 * Copies a subtree in stages. Nodes and bare components come first, each noted against its
 * original. Field values then pass from original to copy through a Json value, with references
 * into the subtree turned to the twins. Creation hooks run last, so they see finished fields.
 */
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/scene/fields.h"
#include "engine/scene/templates.h"

namespace engine {

class Cloner {
public:
    Node& Run(const Node& original, Ref<Node> parent) {
        // Built aside, since `parent` may lie within the original.
        Node& copy = CopyTree(original, nullptr);
        try {
            copy.SetParent(parent, Keep::Local);
            // Fields wait until the whole tree is built, because a reference may lead to any node
            // or component in it.
            for (const auto& [from, to] : mComponents) CopyFields(*from, *to);
        } catch (...) {
            // No creation hook has run yet, so the half-built copy ends without OnDestroy calls.
            copy.DestroyNow();
            throw;
        }
        copy.CreateComponents();
        return copy;
    }

private:
    Node& CopyTree(const Node& original, Ref<Node> parent) {
        Node& copy = Node::Create(original.Name(), parent);
        mCopies[&original] = &copy;
        copy.SetLocal(original.Local());
        copy.SetLayer(original.Layer());
        copy.SetActive(original.IsActive());
        for (const auto& component : original.ComponentView()) {
            Component& twin = copy.Attach(component->mFactory);
            twin.mEnabled = component->mEnabled;
            mCopies[component.get()] = &twin;
            mComponents.emplace_back(component.get(), &twin);
        }
        for (const auto& child : original.ChildView()) CopyTree(*child, copy);
        return copy;
    }

    void CopyFields(Component& from, Component& to) {
        std::vector<Referable*> references;
        const FieldContext context{.where = [&] { return "cloning " + from.GetNode().Path(); },
                                   .references = &references};
        Json values;
        Transfer(Field(&values, context), from);
        // The values hold only indexes, so swapping an entry redirects the field: index 0 still
        // reads entry 0, now the twin. Null and objects outside the subtree are not in the map and
        // stay as they are.
        for (Referable*& reference : references)
            if (const auto copied = mCopies.find(reference); copied != mCopies.end()) reference = copied->second;
        Transfer(Field(values, context), to);
        to.CopyFrom(from);
    }

    std::unordered_map<const Referable*, Referable*> mCopies;
    std::vector<std::pair<Component*, Component*>> mComponents;
};

Node& Clone(const Node& original, Ref<Node> parent) {
    return Cloner().Run(original, parent);
}

}  // namespace engine
