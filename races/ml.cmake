# Machine-learned opponents (ml/): the races' course rules, the environment, its level data, the follow agents,
# their input source, the scripted fallback and the templates. Stands on records/.
target_sources(vexa_races_ml PRIVATE
    ml/RacesRules.cpp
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
