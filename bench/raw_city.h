/*
 * Builds a plain Bullet world from a CityPlan and the positions in CityLayout: sleeping static
 * boxes, trigger zones, scripted kinematic cars and one dynamic truck on ray-cast wheels. The
 * constructor adds them all and then runs Step, so a new RawCity is already in motion. In Step the
 * cars and the truck's forces must be updated before Bullet integrates, and the contacts are read
 * afterwards. Shapes, objects and bodies are owned by vectors of unique_ptr, while the world, the
 * vehicle and the car records hold plain pointers to them.
 */
#pragma once

// The bench's city straight on Bullet: the same bodies, shapes, vehicle and triggers as
// BuildCity makes, stepped the plainest way. The floor of the engine's physics step.

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "city.h"

namespace bench {

class RawCity {
 public:
  explicit RawCity(const CityPlan& plan) {
    world_.setGravity(btVector3(0, -9.81f, 0));
    // Bullet then refreshes the bounds of active objects only, which spares the sleeping statics
    // but means that whatever moves must be kept awake.
    world_.setForceUpdateAllAabbs(false);
    // Box takes half extents, so this is a 2000 x 1 x 2000 slab, and its centre at -0.5 puts the
    // top at y = 0.
    AddStatic(Box({1000, 0.5f, 1000}), {0, -0.5f, 0}, kStatic, kDynamic);
    for (int i = 0; i < plan.buildings; ++i)
      AddStatic(Box({4, 4, 4}), Bt(CityLayout::Building(i)), kStatic, kDynamic);
    for (int i = 0; i < plan.zones; ++i) {
      // Triggers report against anything with a body.
      btCollisionObject& zone =
          AddStatic(Box({1, 1, 1}), Bt(CityLayout::Zone(i)), kSensor, kDynamic | kKinematic);
      zone.setCollisionFlags(zone.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    for (int i = 0; i < plan.stillBoxes; ++i)
      AddStatic(Box({4, 4, 4}), Bt(CityLayout::StillBox(i)), kStatic, kDynamic);
    for (int i = 0; i < plan.cars; ++i) AddCar(i);
    AddTruck();
    for (int i = 0; i < 100; ++i) Step(0.02f);  // the same two seconds of settling
  }
  // The world holds pointers to the dispatcher, broadphase and solver inside this object, so it
  // must stay where it was built.
  RawCity(const RawCity&) = delete;
  RawCity& operator=(const RawCity&) = delete;

  // The world is destroyed after the bodies and statics, being declared before them, and its
  // destructor still visits whatever is registered. Without this removal it would touch freed
  // objects.
  ~RawCity() {
    for (auto& b : bodies_) world_.removeRigidBody(b.get());
    for (auto& o : statics_) world_.removeCollisionObject(o.get());
  }

  // One step: traffic moves on, the truck drives, Bullet steps, and the touches are read.
  int Step(float dt) {
    for (Car& car : cars_) DriveCar(car, dt);
    DriveTruck(dt);
    // Zero substeps makes Bullet take one step of exactly dt, instead of splitting the time into
    // its default 1/60 s steps.
    world_.stepSimulation(dt, 0);
    int touching = 0;
    // Overlapping bounds are enough for a manifold to exist, so those without contact points are
    // left out. A manifold with four points still adds one.
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i)
      touching += dispatcher_.getManifoldByIndexInternal(i)->getNumContacts() > 0;
    return touching;
  }

 private:
  // Two objects pair only when each one's mask holds the other's group. Cars therefore meet the
  // truck and the zones, but pass through buildings and one another.
  static constexpr int kDynamic = btBroadphaseProxy::DefaultFilter;
  static constexpr int kStatic = btBroadphaseProxy::StaticFilter;
  static constexpr int kKinematic = btBroadphaseProxy::KinematicFilter;
  static constexpr int kSensor = btBroadphaseProxy::SensorTrigger;

  struct Car {
    btRigidBody* body;
    // The car's own record of where it is; DriveCar advances it and copies it to the body, and
    // never reads it back.
    btVector3 position;
    float yaw;  // radians about +y, 0 along +z
    int loop;
    int target;
  };

  // The wheels' rays, past the chassis and the triggers, with Bullet's own ray test.
  class WheelRays : public btVehicleRaycaster {
   public:
    WheelRays(btDynamicsWorld& world, const btCollisionObject& chassis)
        : world_(world), chassis_(chassis) {}
    // The statics are plain collision objects, which Bullet's default vehicle raycaster ignores
    // because it accepts only rigid bodies. A null return tells the vehicle that the wheel is off
    // the ground.
    void* castRay(const btVector3& from, const btVector3& to,
                  btVehicleRaycasterResult& result) override {
      Closest closest(from, to, chassis_);
      world_.rayTest(from, to, closest);
      if (!closest.hasHit()) return nullptr;
      result.m_hitPointInWorld = closest.m_hitPointWorld;
      result.m_hitNormalInWorld = closest.m_hitNormalWorld.normalized();
      result.m_distFraction = closest.m_closestHitFraction;
      return const_cast<btCollisionObject*>(closest.m_collisionObject);
    }

   private:
    struct Closest : btCollisionWorld::ClosestRayResultCallback {
      Closest(const btVector3& from, const btVector3& to, const btCollisionObject& skip)
          : ClosestRayResultCallback(from, to), skip_(skip) {
        m_collisionFilterMask = btBroadphaseProxy::AllFilter & ~kSensor;
      }
      // The rays start 0.9 m up, inside the chassis box, which spans 0.5 to 2.3 m, so the truck's
      // own body is left out here.
      bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != &skip_ && ClosestRayResultCallback::needsCollision(proxy);
      }
      const btCollisionObject& skip_;
    };
    btDynamicsWorld& world_;
    const btCollisionObject& chassis_;
  };

  static btVector3 Bt(const engine::Vector3& v) { return {v.x, v.y, v.z}; }

  btBoxShape* Box(const btVector3& half) {
    auto box = std::make_unique<btBoxShape>(half);
    // The fifth of the thinnest half extent matters only below 0.2 m: the ground's 0.5 gives 0.1,
    // so its margin stays 0.04.
    box->setMargin(std::min(0.04f, 0.2f * half[half.minAxis()]));  // as the engine makes boxes
    shapes_.push_back(std::move(box));
    return static_cast<btBoxShape*>(shapes_.back().get());
  }

  btCollisionObject& AddStatic(btCollisionShape* shape, const btVector3& at, int group, int mask) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shape);
    object->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
    object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    // Asleep, so that Bullet leaves its bounds alone, as the engine has its statics.
    object->forceActivationState(ISLAND_SLEEPING);
    // Adding the object computes its bounds from the transform, and a sleeping object's bounds are
    // not refreshed later, so the transform has to be set first.
    world_.addCollisionObject(object.get(), group, mask);
    statics_.push_back(std::move(object));
    return *statics_.back();
  }

  void AddCar(int i) {
    const btVector3 centre = Bt(CityLayout::LoopCentre(i));
    const int start = i % 4;
    // Car 5 starts at corner 1 (-30, 30) and heads for corner 2 (30, 30), so the offset is (60, 0,
    // 0) and the yaw a quarter turn.
    Car car{nullptr, centre + Bt(CityLayout::LoopCorner(start)), 0.0f, i, (start + 1) % 4};
    const btVector3 to = centre + Bt(CityLayout::LoopCorner(car.target)) - car.position;
    car.yaw = std::atan2(to.x(), to.z());
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, Box({1, 0.75f, 2}));
    auto body = std::make_unique<btRigidBody>(info);
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Set before the body is added: mass 0 marks it static, and addRigidBody would otherwise put
    // it to sleep.
    body->setActivationState(DISABLE_DEACTIVATION);
    body->setWorldTransform(Pose(car));
    // Bullet derives a kinematic body's velocity from the change between this transform and the
    // current one. Left at the origin, it would give the first step a huge speed.
    body->setInterpolationWorldTransform(Pose(car));
    world_.addRigidBody(body.get(), kKinematic, kDynamic | kSensor);
    car.body = body.get();
    bodies_.push_back(std::move(body));
    cars_.push_back(car);
  }

  static btTransform Pose(const Car& car) {
    return btTransform(btQuaternion(btVector3(0, 1, 0), car.yaw), car.position);
  }

  // As TrafficVehicle drives: toward the next corner at 40 km/h, turning at most 90 degrees a
  // second.
  void DriveCar(Car& car, float dt) {
    const btVector3 target =
        Bt(CityLayout::LoopCentre(car.loop) + CityLayout::LoopCorner(car.target));
    btVector3 to = target - car.position;
    to.setY(0);
    // Within 3 m the car only picks its next corner and stands still for this step.
    if (to.length() <= 3.0f) {
      car.target = (car.target + 1) % 4;
      return;
    }
    const float pi = SIMD_PI;
    // The wrap picks the shorter way round. From yaw 180 degrees to a bearing of -90 the
    // difference is -270, which becomes +90. At 0.02 s the limit is 1.8 degrees a step.
    float turn = std::atan2(to.x(), to.z()) - car.yaw;
    while (turn > pi) turn -= 2 * pi;
    while (turn < -pi) turn += 2 * pi;
    const float most = SIMD_RADS_PER_DEG * 90.0f * dt;
    car.yaw += std::clamp(turn, -most, most);
    car.position += btVector3(std::sin(car.yaw), 0, std::cos(car.yaw)) * (40.0f / 3.6f * dt);
    car.body->setWorldTransform(Pose(car));
  }

  // RigCar's truck: an 8 t body with its chassis box above the centre of mass, on four wheels.
  void AddTruck() {
    // Bullet takes the body's origin as its centre of mass, so the chassis box, the start position
    // and the wheel mounts are all shifted by this offset.
    const btVector3 com(0, 0.7f, 0);
    auto compound = std::make_unique<btCompoundShape>(false);
    compound->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 1.4f, 0) - com),
                            Box({1.25f, 0.9f, 4}));
    btVector3 inertia;
    compound->calculateLocalInertia(kTruckMass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(kTruckMass, nullptr, compound.get(), inertia);
    shapes_.push_back(std::move(compound));
    auto body = std::make_unique<btRigidBody>(info);
    body->setWorldTransform(
        btTransform(btQuaternion::getIdentity(), Bt(CityLayout::TruckStart()) + com));
    body->setActivationState(DISABLE_DEACTIVATION);
    body->setDamping(0.0002f, 0.001f);
    world_.addRigidBody(body.get(), kDynamic, btBroadphaseProxy::AllFilter);
    truck_ = body.get();
    bodies_.push_back(std::move(body));
    rays_ = std::make_unique<WheelRays>(world_, *truck_);
    btRaycastVehicle::btVehicleTuning tuning;
    vehicle_ = std::make_unique<btRaycastVehicle>(tuning, truck_, rays_.get());
    vehicle_->setCoordinateSystem(0, 1, 2);
    const float x = 2.1f / 2, y = 0.9f - com.y();
    // Front wheels come first, as DriveTruck tells them apart by index. The mounts are 0.9 m above
    // the ground, equal to the 0.35 rest length plus the 0.55 radius, so the wheels start just
    // touching it.
    for (const btVector3& at : {btVector3(-x, y, 2.6f), btVector3(x, y, 2.6f),
                                btVector3(-x, y, -2.4f), btVector3(x, y, -2.4f)}) {
      btWheelInfo& w = vehicle_->addWheel(at, btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.35f,
                                          0.55f, tuning, at.z() > 0);
      w.m_maxSuspensionTravelCm = 25.0f;
      w.m_suspensionStiffness = 40.0f;
      w.m_wheelsDampingCompression = 3.0f;
      w.m_wheelsDampingRelaxation = 4.5f;
      w.m_frictionSlip = 1.5f;
      w.m_rollInfluence = 0.1f;
      w.m_maxSuspensionForce = kTruckMass * 9.81f * 8.0f;
    }
    // Driven by hand before each step, as the car controller does.
  }

  void DriveTruck(float dt) {
    const btVector3 forward = truck_->getWorldTransform().getBasis().getColumn(2);
    const float speed = std::abs(truck_->getLinearVelocity().dot(forward) * 3.6f);
    // Drive force fades to zero at 130 km/h. At 65 the fade is 0.75, giving 0.7 * 32000 * 0.75 / 2
    // = 8400 N on each rear wheel, and the steering is 0.3 * 23.5 = 7.05 degrees, against 10.5 at
    // rest.
    const float fade = std::max(0.0f, 1.0f - (speed / 130.0f) * (speed / 130.0f));
    const float steer = CityLayout::kSteer * (35.0f - 23.0f * std::min(speed / 130.0f, 1.0f));
    for (int i = 0; i < 4; ++i) {
      const bool front = i < 2;
      vehicle_->applyEngineForce(front ? 0.0f : CityLayout::kThrottle * 32000.0f * fade / 2, i);
      vehicle_->setBrake(0.0f, i);
      vehicle_->setSteeringValue(front ? steer * SIMD_RADS_PER_DEG : 0.0f, i);
    }
    // The vehicle is not registered with the world, so stepSimulation does not run it. This call
    // casts the wheel rays and applies suspension and tyre impulses to the chassis, using the
    // inputs set above.
    vehicle_->updateVehicle(dt);
  }

  static constexpr float kTruckMass = 8000.0f;

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  // Declared after the four parts it is built from, so that they exist first and outlive it.
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> statics_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  std::vector<Car> cars_;
  btRigidBody* truck_ = nullptr;
  // Declared before the vehicle that casts through it, so it is destroyed after it.
  std::unique_ptr<WheelRays> rays_;
  std::unique_ptr<btRaycastVehicle> vehicle_;
};

}  // namespace bench
