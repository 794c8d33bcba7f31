# Machine-learned opponents (ml/): the environment, its level data, the follow agents, their input source, the
# scripted fallback and the templates.
target_sources(vexa_races PRIVATE
    ml/AIInputProcessorML.cpp
    ml/MLEnvironmentControllerVXAbstract.cpp
    ml/VXMLLevelDataProvider.cpp
    ml/VXMLEnvironmentModel.cpp
    ml/MLSphereAgentVXFollowRaceV1.cpp
    ml/MLSphereAgentVXFollowRaceV1Pacing.cpp
    ml/MLSphereAgentVXFollowRace.cpp
    ml/ScriptedFollower.cpp
    ml/MLAgentPrefabs.cpp
    ml/MLCourse.cpp
    ml/MLAgentDebug.cpp
    ml/VXMLEnvironmentController.cpp
    ml/MLTrainingScene.cpp)
