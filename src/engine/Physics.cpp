/*
 * Runs a Box2D simulation in step with the node tree. A body joins the nearest world above it when
 * it is shown and leaves when it is hidden. In each frame the world first takes over the nodes'
 * places, then alternates between a simulation step, writing dynamic bodies back to their nodes
 * and calling the contact handlers. Handlers may hide or disable bodies, so the contact code
 * checks again after each call instead of relying on what it saw before.
 */
#include "engine/Physics.h"

#include <box2d/box2d.h>

namespace {

constexpr float kUnitsPerMetre = 100;
constexpr float kLongestStep = 1.f / 50;
// Together with the longest step this limits a frame to 6 * 0.02 = 0.12 seconds of simulation;
// after a longer frame the rest of the time is dropped.
constexpr int kMaxSteps = 6;
constexpr float kSmallestHalfSide = 1;

b2Vec2 toMetres(Vec2 units) {
    return {units.x / kUnitsPerMetre, units.y / kUnitsPerMetre};
}
Vec2 toUnits(b2Vec2 metres) {
    return {metres.x * kUnitsPerMetre, metres.y * kUnitsPerMetre};
}

Body* ownerOf(b2Fixture* fixture) {
    return reinterpret_cast<Body*>(fixture->GetBody()->GetUserData().pointer);
}

// Negative on y for a mirrored node.
Vec2 scaleOf(const Transform& place) {
    // The sign sits on y because the body's angle is taken from the x axis. A scale of (-2, 3)
    // gives lengths 2 and 3 and a negative determinant, so it becomes (2, -3) with the x axis
    // turned by 180 degrees.
    return {place.xAxis.length(), std::copysign(place.yAxis.length(), place.determinant())};
}

void tell(Body& body, Body::ContactHandler Body::*handler, Body& other) {
    if (body.*handler && body.node.isShown()) (body.*handler)(other.node);
}

}  // namespace

PhysicsWorld::PhysicsWorld(Node& owner, const Element& element)
    : Component(owner), _world(std::make_unique<b2World>(toMetres({0, -element.attributes.number("gravity", 981)}))) {
    // Box2D does not update a contact while its bodies sleep, so a resting trigger that is carried
    // along by its node could miss a meeting.
    _world->SetAllowSleeping(false);
}

// Defined here, where b2World is a complete type, as the unique_ptr needs it to delete the world.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step(float seconds) {
    for (Body* body : _bodies) body->followNode();
    // A frame of 0.05 seconds is cut into ceil(2.5) = 3 equal steps, and one of 1/60 is a single
    // step.
    const int steps = static_cast<int>(std::clamp<float>(std::ceil(seconds / kLongestStep), 1, kMaxSteps));
    const bool moves = std::ranges::count(_bodies, Body::Kind::Dynamic, &Body::_kind) > 0;
    // With triggers alone there is nothing to solve, and a step of no length only finds the overlaps.
    for (int i = 0; i < (moves ? steps : 1); ++i) {
        _world->Step(moves ? std::min(seconds / steps, kLongestStep) : 0, 6, 3);
        for (Body* body : _bodies) body->moveNode();
        // Handlers run between steps, when Box2D allows bodies to be destroyed, and outside the
        // loops over _bodies, which they may change. They see the nodes where this step has put
        // them.
        reportContacts();
    }
}

std::vector<PhysicsWorld::Contact> PhysicsWorld::touching() const {
    std::vector<Contact> contacts;
    for (b2Contact* contact = _world->GetContactList(); contact; contact = contact->GetNext()) {
        // The list also holds pairs of which only the bounding boxes overlap.
        if (!contact->IsTouching()) continue;
        Body* first = ownerOf(contact->GetFixtureA());
        Body* second = ownerOf(contact->GetFixtureB());
        // The lower serial number goes first, so 7 meeting 3 and 3 meeting 7 both have the key {3,
        // 7}. Bodies with several fixtures can touch more than once, and unique() below then keeps
        // one contact for the pair.
        if (first->_serial > second->_serial) std::swap(first, second);
        contacts.push_back({{first->_serial, second->_serial}, first, second});
    }
    std::ranges::sort(contacts, {}, &Contact::key);
    contacts.erase(std::ranges::unique(contacts, {}, &Contact::key).begin(), contacts.end());
    return contacts;
}

// `_contacts` holds exactly the pairs that were told of their entry, whatever the handlers do meanwhile.
void PhysicsWorld::reportContacts() {
    const std::vector<Contact> now = touching();
    const auto placeOf = [this](const Contact& contact) {
        return std::ranges::lower_bound(_contacts, contact.key, {}, &Contact::key);
    };
    const auto isKnown = [&](const Contact& contact) {
        return std::ranges::binary_search(_contacts, contact.key, {}, &Contact::key);
    };
    for (const Contact& contact : now) {
        // An earlier handler in this loop may have taken a body out of the world, although the
        // list made before still names it.
        const auto takesPart = [](const Body* body) { return body->_body && body->node.isShown(); };
        if (!takesPart(contact.first) || !takesPart(contact.second)) continue;
        if (!isKnown(contact)) {
            // Inserting at the lower bound keeps _contacts sorted by key, which the binary
            // searches rely on.
            if (reportEntry(contact)) _contacts.insert(placeOf(contact), contact);
            continue;
        }
        tell(*contact.first, &Body::onStay, *contact.second);
        // The first handler may have made a body leave; remove() has then dropped the pair and
        // reported the exit, so no stay may follow.
        if (isKnown(contact)) tell(*contact.second, &Body::onStay, *contact.first);
    }
    // The loop goes over a copy because an exit handler can reach remove(), which erases from
    // _contacts.
    for (const Contact& contact : std::vector(_contacts)) {
        if (std::ranges::binary_search(now, contact.key, {}, &Contact::key) || !isKnown(contact)) continue;
        // The pair is erased before anyone is told, so that a handler that hides one of the bodies
        // does not cause a second exit.
        _contacts.erase(placeOf(contact));
        tell(*contact.first, &Body::onExit, *contact.second);
        tell(*contact.second, &Body::onExit, *contact.first);
    }
}

// Both sides hear of a meeting, even if the first to hear of it leaves at once; false when one has left.
bool PhysicsWorld::reportEntry(const Contact& contact) {
    Body& first = *contact.first;
    Body& second = *contact.second;
    tell(first, &Body::onEnter, second);
    tell(second, &Body::onEnter, first);
    if (first._body && second._body) return true;
    // The pair is not in _contacts yet, so remove() could not report this exit to the side that
    // stayed.
    if (first._body) tell(first, &Body::onExit, second);
    if (second._body) tell(second, &Body::onExit, first);
    return false;
}

void PhysicsWorld::remove(Body& body) {
    // The pointer is already null when the handlers below run, which marks the body as gone for
    // reportContacts() and reportEntry().
    _world->DestroyBody(std::exchange(body._body, nullptr));
    std::erase(_bodies, &body);
    std::vector<Body*> partners;
    std::erase_if(_contacts, [&](const Contact& contact) {
        if (contact.first != &body && contact.second != &body) return false;
        partners.push_back(contact.first == &body ? contact.second : contact.first);
        return true;
    });
    // Partners are told only after the erasing is done, since their handlers may change _contacts
    // again. The leaving body itself hears nothing.
    for (Body* partner : partners) tell(*partner, &Body::onExit, body);
}

uint16_t PhysicsWorld::layerBits(const std::vector<std::string>& names) {
    uint16_t bits = 0;
    for (const std::string& name : names) {
        const size_t index = std::ranges::find(_layers, name) - _layers.begin();
        if (index == _layers.size()) _layers.push_back(name);
        // Names get bits 1 to 15 in the order of their first use, and the sixteenth shares bit 1
        // with the first. Bit 0 is left out because it is Box2D's default category: a body with
        // "hits" therefore passes through bodies without a "layer".
        bits |= 1 << (index % 15 + 1);
    }
    return bits;
}

Body::Body(Node& owner, const Element& element)
    : Component(owner),
      _kind(element.attributes.choice("kind", {"trigger", "dynamic", "solid"}, Kind::Trigger)),
      _attributes(element.attributes),
      _gravityScale(element.attributes.number("gravity-scale", 1)) {
    // These values are not kept: join() and buildFixtures() read them again through _attributes, a
    // reference, so the element must outlive the body.
    for (const char* name : {"bounce", "friction", "damping"}) _attributes.number(name);
    for (const char* name : {"layer", "hits"}) _attributes.has(name);
    _attributes.flag("sensor");
    for (const Element& child : element.children) _outlines.push_back(readOutline(child));
}

Body::Outline Body::readOutline(const Element& element) {
    const Attributes& attributes = element.attributes;
    Outline outline{Outline::Kind::Box, {attributes.number("x"), attributes.number("y")}, {}, {}};
    if (element.tag == "circle") {
        outline.kind = Outline::Kind::Circle;
        outline.size = attributes.pair("r") * 2;
    } else if (element.tag == "box") {
        outline.size = {attributes.number("w"), attributes.number("h")};
    } else if (element.tag == "polygon" || element.tag == "wall") {
        outline.kind = element.tag == "wall" ? Outline::Kind::Wall : Outline::Kind::Polygon;
        const std::vector<float> numbers = attributes.numbers("points");
        for (size_t i = 0; i + 1 < numbers.size(); i += 2) outline.points.push_back({numbers[i], numbers[i + 1]});
        if (outline.kind == Outline::Kind::Polygon &&
            (numbers.size() < 6 || numbers.size() > 2 * b2_maxPolygonVertices)) {
            attributes.fail("a polygon has 3 to 8 points");
        }
    } else {
        attributes.fail("a body holds only <circle>, <box>, <polygon> and <wall> elements");
    }
    return outline;
}

void Body::setEnabled(bool enabled) {
    _enabled = enabled;
    enabled ? join() : leave();
}

void Body::setGravityScale(float scale) {
    _gravityScale = scale;
    if (_body && _kind == Kind::Dynamic) _body->SetGravityScale(scale);
}

Vec2 Body::velocity() const {
    return _body ? toUnits(_body->GetLinearVelocity()) : _velocity;
}

void Body::setVelocity(Vec2 unitsPerSecond) {
    // Kept as well, so that a velocity set before the body joins is the one it starts with.
    _velocity = unitsPerSecond;
    if (_body) _body->SetLinearVelocity(toMetres(unitsPerSecond));
}

void Body::setSpin(float degreesPerSecond) {
    _spin = degreesPerSecond;
    if (_body) _body->SetAngularVelocity(degreesPerSecond * kRadiansPerDegree);
}

// Box2D looks for contacts only where one body is dynamic, so a trigger is a dynamic sensor without weight.
void Body::join() {
    if (_body || !_enabled || !node.isShown()) return;
    _world = nullptr;
    for (Node* above = node.parent(); above && !_world; above = above->parent())
        _world = above->component<PhysicsWorld>();
    if (!_world) _attributes.fail("a body needs a <physics> element on a node above it");
    b2BodyDef definition;
    definition.type = _kind == Kind::Solid ? b2_kinematicBody : b2_dynamicBody;
    definition.gravityScale = _kind == Kind::Dynamic ? _gravityScale : 0;
    definition.linearDamping = definition.angularDamping = _attributes.number("damping");
    definition.linearVelocity = toMetres(_velocity);
    definition.angularVelocity = _spin * kRadiansPerDegree;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _body = _world->_world->CreateBody(&definition);
    _serial = _world->_nextSerial++;
    _world->_bodies.push_back(this);
    // Zero scale and axes differ from those of an ordinary node, so the next followNode() places
    // the body and builds its fixtures. Until then moveNode() leaves the node where it is.
    _builtScale = {};
    _place = {{}, {}, {}};
}

void Body::leave() {
    if (!_body) return;
    // Read before remove() clears the body, so that it goes on at the same speed when it joins
    // again.
    _velocity = velocity();
    _world->remove(*this);
}

// Animation is left out: a body does not wobble with its picture.
Transform Body::placeInWorld(const Node& from) const {
    Transform place;
    // The walk ends below the world's node, whose own place does not count; for that node itself
    // the result is the starting transform.
    for (const Node* step = &from; step && step != &_world->node; step = step->parent()) {
        place = Transform::of(step->localPosition(), step->rotation, step->scale) * place;
    }
    return place;
}

void Body::followNode() {
    const Transform place = placeInWorld(node);
    // The body is placed only if something other than the simulation has moved the node since
    // moveNode().
    if (place.origin != _place.origin || place.xAxis != _place.xAxis || place.yAxis != _place.yAxis) {
        _place = place;
        _body->SetTransform(toMetres(place.origin), place.xAxis.angle() * kRadiansPerDegree);
    }
    // Small changes of scale, say from 1 to 1.005, keep the fixtures, as building them anew in
    // every frame of a slow zoom would be wasteful.
    if (distance(scaleOf(place), _builtScale) > 0.01f || node.size() != _builtSize) buildFixtures();
}

void Body::moveNode() {
    if (_kind != Kind::Dynamic || _builtScale == Vec2{}) return;
    const Transform parentPlace = placeInWorld(*node.parent());
    node.setLocalPosition(parentPlace.inverse()(toUnits(_body->GetPosition())));
    // The x axis of a node mirrored on x points the other way: at a rotation of 30 its angle is
    // -150, and adding 180 gives 30 again.
    node.rotation = _body->GetAngle() / kRadiansPerDegree - parentPlace.xAxis.angle() + (node.scale.x < 0 ? 180 : 0);
    // Computed back from the node, not taken from the body, so that followNode() compares equal
    // values despite rounding.
    _place = placeInWorld(node);
}

void Body::buildFixtures() {
    while (b2Fixture* old = _body->GetFixtureList()) _body->DestroyFixture(old);
    _builtScale = scaleOf(_place);
    _builtSize = node.size();
    // A node shrunk almost to nothing has no fixtures and meets nothing. The scale is already
    // stored, so they are built once it has grown by enough.
    if (std::min(_builtScale.x, std::abs(_builtScale.y)) < 0.05f) return;

    b2FixtureDef fixture;
    fixture.isSensor = _kind == Kind::Trigger || _attributes.flag("sensor");
    fixture.restitution = _attributes.number("bounce");
    fixture.friction = _attributes.number("friction", 0.3f);
    fixture.density = 1;
    if (_attributes.has("layer")) fixture.filter.categoryBits = _world->layerBits(_attributes.words("layer"));
    if (_attributes.has("hits")) fixture.filter.maskBits = _world->layerBits(_attributes.words("hits"));
    const auto attach = [&](const b2Shape& shape) {
        fixture.shape = &shape;
        _body->CreateFixture(&fixture);
    };
    // Attaching a fixture moves the center of mass, and Box2D then alters the linear velocity of a
    // spinning body; the saved value is put back at the end.
    const b2Vec2 velocity = _body->GetLinearVelocity();
    for (const Outline& outline : _outlines) {
        const bool followsNode = outline.size == Vec2{} && outline.points.empty();
        const Vec2 center = (outline.center + (followsNode ? node.rect().center() : Vec2{})) * _builtScale;
        const Vec2 full = (followsNode ? _builtSize : outline.size) * _builtScale;
        // Mirroring makes the height negative, hence the absolute value. A box of 50 by 30 at a
        // scale of (2, -2) is 100 by -60 and gets half sides of 50 and 30 units.
        const b2Vec2 half =
            toMetres({std::max(kSmallestHalfSide, full.x / 2), std::max(kSmallestHalfSide, std::abs(full.y) / 2)});
        std::vector<b2Vec2> points;
        for (const Vec2 point : outline.points) points.push_back(toMetres(center + point * _builtScale));

        if (outline.kind == Outline::Kind::Circle) {
            b2CircleShape circle;
            circle.m_p = toMetres(center);
            circle.m_radius = std::min(half.x, half.y);
            attach(circle);
        } else if (outline.kind == Outline::Kind::Wall) {
            for (size_t i = 0; i + 1 < points.size(); ++i) {
                b2EdgeShape edge;
                edge.SetTwoSided(points[i], points[i + 1]);
                attach(edge);
            }
        } else {
            b2PolygonShape polygon;
            // Set() builds the convex hull of the points, so their order, which mirroring
            // reverses, does not matter.
            points.empty() ? polygon.SetAsBox(half.x, half.y, toMetres(center), 0)
                           : polygon.Set(points.data(), static_cast<int>(points.size()));
            attach(polygon);
        }
    }
    _body->SetLinearVelocity(velocity);
}
