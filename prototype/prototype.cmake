# The early prototype game and the minimal ball test.
target_sources(vexa_prototype PRIVATE
    BallBehaviour.cpp
    BallBehaviourSteering.cpp
    BallConfigParams.cpp
    BallKavro.cpp
    BallTouchHandler.cpp
    Game.cpp
    OrbitCamera.cpp
    PrototypeScene.cpp
    SpawnPointOld.cpp
    UtilsOld.cpp
    zadotest/GameBall.cpp
    zadotest/GameCamera.cpp
)
