/*
 * Keeps the object tree, its active flags and its transforms in step as game code changes them. A
 * parent, or the scene for a root, owns the object through unique_ptr, so reparenting is a
 * transfer of ownership. Transform edits store local values and stamp the object from one shared
 * epoch counter; the world matrix is rebuilt on demand when the newest stamp along the parent
 * chain differs from the cached one. Activation changes settle the flags of a whole subtree first
 * and only then call the World.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// One counter serves all objects, so a new stamp is larger than every earlier one. With the parent
// at 5 and the child at 9, moving the parent stamps it 10 and the child's maximum rises from 9 to
// 10; separate counters would give 6, hidden behind the 9.
std::uint64_t g_transformEpoch = 1;
}

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}
SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error(Cat("Layer ", layer, " is out of range 0-31 for ", _name));
        return;
    }
    // Moves the epoch but not _version, so watchers of ChangeEpoch notice while cached matrices
    // stay valid.
    if (_layer != layer) ++g_transformEpoch;
    _layer = layer;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active || _destroying) return;
    _activeSelf = active;
    // Outside a scene only the object's own switch is stored, and the World is not called.
    if (!_scene) return;
    const bool parentActive = _parent ? _parent->_activeInHierarchy : true;
    std::vector<SceneObject*> activated, deactivated;
    UpdateActiveInHierarchy(parentActive, activated, deactivated);
    World& world = World::Require();
    for (SceneObject* o : deactivated) world.Deactivate(*o);
    for (SceneObject* o : activated) world.Activate(*o);
}

void SceneObject::UpdateActiveInHierarchy(bool parentActive, std::vector<SceneObject*>& activated,
                                          std::vector<SceneObject*>& deactivated) {
    const bool now = parentActive && _activeSelf && !_destroying;
    // An unchanged result leaves the descendants' results unchanged too, so the walk can stop. A
    // child that is itself switched off ends the walk here when its parent is switched on.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    (now ? activated : deactivated).push_back(this);
    for (auto& child : _children) child->UpdateActiveInHierarchy(now, activated, deactivated);
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = this; o; o = o->_parent) {
        if (o == &ancestor) return true;
    }
    return false;
}

SceneObject& SceneObject::Root() {
    SceneObject* o = this;
    while (o->_parent) o = o->_parent;
    return *o;
}

SceneObject& SceneObject::CreateChild(std::string name) { return World::Require().CreateObject(std::move(name), this); }

namespace {
void SetSceneRecursive(SceneObject& o, Scene* scene, void (*assign)(SceneObject&, Scene*)) {
    assign(o, scene);
    for (int i = 0; i < o.ChildCount(); ++i) SetSceneRecursive(o.Child(i), scene, assign);
}
}  // namespace

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == _parent || _destroying) return;
    // IsChildOf counts the object itself, so this also refuses self-parenting; a loop would leave
    // the walks up _parent without an end.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error(Cat("Cannot make ", _name, " a child of its own descendant ", parent->_name));
        return;
    }
    // The world pose is derived from the old parent chain, so it must be read before unlinking.
    const Vec3 worldPos = Position();
    const Quat worldRot = Rotation();
    const Vec3 worldScale = LossyScale();

    // Take ownership of ourselves out of the old place.
    std::unique_ptr<SceneObject> self;
    auto& oldList = _parent ? _parent->_children : _scene->_roots;
    for (auto it = oldList.begin(); it != oldList.end(); ++it) {
        if (it->get() == this) {
            // Moving the pointer out first keeps erase from destroying this object.
            self = std::move(*it);
            oldList.erase(it);
            break;
        }
    }
    if (!self) {
        Log::Error(Cat("Object ", _name, " was not found under its parent"));
        return;
    }
    Scene* scene = parent ? parent->_scene : _scene;
    _parent = parent;
    if (parent) {
        parent->_children.push_back(std::move(self));
    } else {
        scene->_roots.push_back(std::move(self));
    }
    if (scene != _scene) {
        // The lambda is written inside a member so that it may touch the private _scene, which the
        // free helper cannot.
        SetSceneRecursive(*this, scene, [](SceneObject& o, Scene* s) { o._scene = s; });
    }
    if (worldPositionStays) {
        if (parent) {
            _localPosition = parent->InverseTransformPoint(worldPos);
            _localRotation = (parent->Rotation().Inverse() * worldRot).Normalized();
            const Vec3 ps = parent->LossyScale();
            // A parent scale near zero cannot be divided out, so the world value is kept: 6 under
            // a parent of 2 stores 3, under a parent of 0 it stores 6.
            auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
            _localScale = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
        } else {
            _localPosition = worldPos;
            _localRotation = worldRot;
            _localScale = worldScale;
        }
    }
    // Needed even when the local values stay the same, because the new parent chain changes the
    // world matrix.
    MarkTransformDirty();

    const bool parentActive = parent ? parent->_activeInHierarchy : true;
    std::vector<SceneObject*> activated, deactivated;
    UpdateActiveInHierarchy(parentActive, activated, deactivated);
    World& world = World::Require();
    for (SceneObject* o : deactivated) world.Deactivate(*o);
    for (SceneObject* o : activated) world.Activate(*o);
}

// Takes one name per round: "Body/Arm" first matches "Body", then "Arm" below it. The first live
// match on a level is final, with no return to a later sibling of the same name. An empty path
// gives null.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& child : current->_children) {
            if (!child->_destroying && child->_name == part) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return current == this ? nullptr : const_cast<SceneObject*>(current);
}

// Depth first: a child's whole subtree is searched before its next sibling, and subtrees being
// destroyed are skipped.
SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_destroying) continue;
        if (child->_name == name) return child.get();
        if (SceneObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    const auto& list = _parent ? _parent->_children : _scene->_roots;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    const int current = SiblingIndex();
    if (current < 0) return;
    // The index counts positions after removal: moving A to 2 in A, B, C, D gives B, C, A, D.
    // Clamping is also what lets SetAsLastSibling pass a huge number.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto self = std::move(list[static_cast<std::size_t>(current)]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, std::move(self));
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void SceneObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// --- transform ---

void SceneObject::MarkTransformDirty() { _version = ++g_transformEpoch; }

std::uint64_t SceneObject::ChangeEpoch() { return g_transformEpoch; }

void SceneObject::SetLocalPosition(Vec3 p) {
    _localPosition = p;
    MarkTransformDirty();
}
void SceneObject::SetLocalRotation(Quat q) {
    _localRotation = q.Normalized();
    MarkTransformDirty();
}
void SceneObject::SetLocalScale(Vec3 s) {
    _localScale = s;
    MarkTransformDirty();
}

const Mat4& SceneObject::LocalToWorld() const {
    const std::uint64_t version = TransformVersionCached();
    if (_worldDirty || version != _cachedVersion) {
        const Mat4 local = Mat4::TRS(_localPosition, _localRotation, _localScale);
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        _cachedVersion = version;
        _worldDirty = false;
    }
    return _localToWorld;
}

std::uint64_t SceneObject::TransformVersionCached() const {
    std::uint64_t v = _version;
    for (const SceneObject* p = _parent; p; p = p->_parent) v = std::max(v, p->_version);
    return v;
}

Vec3 SceneObject::Position() const { return LocalToWorld().GetTranslation(); }

Quat SceneObject::Rotation() const {
    Quat q = _localRotation;
    for (const SceneObject* p = _parent; p; p = p->_parent) q = p->_localRotation * q;
    return q.Normalized();
}

// Multiplies scales axis by axis and ignores rotation, so it is only approximate under a rotated,
// unevenly scaled parent.
Vec3 SceneObject::LossyScale() const {
    Vec3 s = _localScale;
    for (const SceneObject* p = _parent; p; p = p->_parent) s = Scale(s, p->_localScale);
    return s;
}

void SceneObject::SetPosition(Vec3 p) { SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p); }

void SceneObject::SetRotation(Quat q) {
    SetLocalRotation(_parent ? _parent->Rotation().Inverse() * q : q);
}

void SceneObject::SetPositionAndRotation(Vec3 p, Quat q) {
    SetPosition(p);
    SetRotation(q);
}

void SceneObject::Translate(Vec3 delta, bool worldSpace) {
    SetPosition(Position() + (worldSpace ? delta : Rotation() * delta));
}

void SceneObject::Rotate(Vec3 eulerDegrees, bool worldSpace) {
    const Quat r = Quat::Euler(eulerDegrees);
    if (worldSpace) {
        // Multiplying on the left turns about the world axes, on the right about the object's own.
        SetRotation(r * Rotation());
    } else {
        SetLocalRotation(_localRotation * r);
    }
}

void SceneObject::LookAt(Vec3 worldPoint, Vec3 up) {
    const Vec3 dir = worldPoint - Position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation is kept.
    if (dir.SqrLength() < 1e-12f) return;
    SetRotation(Quat::LookRotation(dir, up));
}

// --- components ---

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c._object = this;
    _components.push_back(std::move(component));
    // _object is already set here, so the World is handed a component that knows its owner.
    if (_scene) World::Require().OnComponentAttached(c);
}

}  // namespace engine
