/*
 * Puts the truck together from plain objects: one rigid body with a box, four wheel colliders
 * placed around it, and the components that read input, drive, sound and take impacts. The vehicle
 * component is the centre: it is given the input, the centre of mass, the torque curves and the
 * wheels, sorted into steering and driving ones. Only the impact controller needs something from
 * outside, the scene's energy controller.
 */
#include "games/orvinet/orvinet_truck_content.h"

#include "games/orvinet/energy_controller.h"
#include "games/orvinet/input_manager.h"
#include "games/orvinet/orvinet_audio_controller.h"
#include "games/orvinet/wheel_vehicle_simplified.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace ca::zepho::orvinet {

using engine::GameObject;
using engine::Vector3;

GameObject* BuildTruck(engine::Transform* parent) {
  auto* truck = GameObject::Create("Truck", parent);
  truck->SetLayer(kTruckLayer);
  auto* body = truck->AddComponent<engine::BoxCollider>();
  // The body rides clear of the ground's bumps: only the wheels touch it.
  body->SetCenter({0, 0.6f, 0});
  // With its centre at 0.6 and a height of 0.5 the box starts at 0.35, level with the wheels'
  // centres.
  body->SetSize({1.6f, 0.5f, 2.8f});
  auto* rigidbody = truck->AddComponent<engine::Rigidbody>();
  rigidbody->SetMass(400);
  rigidbody->SetAngularDrag(0.1f);
  auto* centre = GameObject::Create("CenterOfMass", truck->transform());
  // The centre of mass lies well below the box, which makes the truck harder to tip over in turns.
  centre->transform()->SetLocalPosition({0, 0.1f, 0});

  auto* input = truck->AddComponent<InputManager>();
  auto* vehicle = truck->AddComponent<WheelVehicleSimplified>();
  vehicle->_input = input;
  vehicle->_centerOfMass = centre->transform();
  // Falling curves: strong pull from standstill, none past the top speed (13 units/s
  // self-driving at x1, read at half the speed at x2).
  vehicle->_torqueCurve = engine::AnimationCurve({{0, 500, 0, -25}, {6, 300, -30, -30}, {13, 0, -50, 0}});
  vehicle->_fastTorqueCurve = engine::AnimationCurve({{0, 650, 0, -30}, {8, 350, -35, -35}, {16, 0, -50, 0}});

  struct Place {
    const char* name;
    Vector3 at;
    bool front;
  } places[] = {{"WheelFL", {-0.75f, 0.35f, 1.0f}, true},
                {"WheelFR", {0.75f, 0.35f, 1.0f}, true},
                {"WheelRL", {-0.75f, 0.35f, -1.0f}, false},
                {"WheelRR", {0.75f, 0.35f, -1.0f}, false}};
  for (const auto& p : places) {
    auto* w = GameObject::Create(p.name, truck->transform());
    w->SetLayer(kTruckLayer);
    w->transform()->SetLocalPosition(p.at);
    auto* wheel = w->AddComponent<engine::WheelCollider>();
    wheel->SetRadius(0.35f);
    wheel->SetSuspensionDistance(0.25f);
    wheel->SetSuspensionSpring({18000, 2500, 0.5f});
    // A wheel goes into one list only, so the front pair steers without pulling and the rear pair
    // pulls without steering.
    if (p.front) vehicle->_turnWheel.emplace_back(wheel);
    else vehicle->_driveWheel.emplace_back(wheel);
    auto* model = GameObject::Create("Model", w->transform());
    auto* visual = w->AddComponent<TruckWheel>();
    visual->_model = model->transform();
  }
  truck->AddComponent<TruckWheelUpdater>();
  auto* exhaust = GameObject::Create("Exhaust", truck->transform());
  exhaust->transform()->SetLocalPosition({0.5f, 0.3f, -1.45f});
  auto* gas = exhaust->AddComponent<engine::render::ParticleSystem>();
  gas->Play();
  vehicle->gasParticles.emplace_back(gas);
  truck->AddComponent<OrvinetAudioController>();
  auto* engineSound = truck->AddComponent<EngineSoundManagerSimplified>();
  engineSound->vehicle = vehicle;
  auto* impacts = truck->AddComponent<TruckImpactController>();
  // Searches inactive objects as well, since the game scene builds the truck while its root is
  // still off. The controller must exist already; with none in the scene the link stays empty.
  impacts->_energyController = GameObject::FindObjectOfType<EnergyController>(true);
  return truck;
}

}  // namespace ca::zepho::orvinet
